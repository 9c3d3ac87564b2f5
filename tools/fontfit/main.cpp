// Measures how well a face stands in for "MS Sans Serif": the share of each box's width that
// a one-line caption of the screens takes in that face (it must stay below 1, or the caption
// wraps), and where a run of blanks falls against the inline symbol laid over it.
//   fontfit FAMILY...      (the bundled faces are registered first)
#include "Appearance.h"
#include "StartUp.h"
#include "Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>

namespace {

struct Fit {
    const char *text;
    double points;
    bool bold;
    int boxTwips;
};
struct Gap {
    const char *prefix;
    const char *blanks;
    double points;
    int overlayLeftTwips; // relative to the label
    int overlayPixels;
};

// Captions whose boxes the designer sized to them: the contents, the title screen, the mirror walkthrough.
const Fit fits[] = {
    {"Розділ 1. Починаємо вивчати фізику", 13.5, false, 4935},
    {"Фізика - наука про природу. Методи дослідження фізичних явищ", 13.5, false, 8895},
    {"Фізичні величини та їх вимірювання", 13.5, false, 4935},
    {"Різновиди взаємодії тіл. Сили взаємодії", 13.5, false, 5415},
    {"Вчені - творці фізичної науки", 13.5, false, 3975},
    {"Запитання і завдання до розділу 1. Перевір себе.", 13.5, false, 6735},
    {"Розділ 2. Будова речовини", 13.5, false, 3735},
    {"Тіла і речовина. Будова речовини", 13.5, false, 4575},
    {"Рух і взаємодія атомів і молекул", 13.5, false, 4335},
    {"Агрегатний стан речовини. Залежність розмірів тіл від температури", 13.5, false, 9495},
    {"Маса тіла. Густина речовини", 13.5, false, 3975},
    {"Вчимось розв'язувати задачі", 13.5, false, 3975},
    {"Запитання і завдання до розділу 2", 13.5, false, 4695},
    {"Розділ 3. Світлові явища", 13.5, false, 3375},
    {"Оптичні явища в природі. Фотометрія. Сила світла. Освітленість", 13.5, false, 8775},
    {"Відбивання світла", 13.5, false, 2535},
    {"Заломлення світла. Дисперсія світла", 13.5, false, 5175},
    {"Сферичні лінзи. Формула лінзи", 13.5, false, 4335},
    {"Фотоапарат. Проекційні апарати. Око людини. Збільшувальні прилади", 13.5, false, 9615},
    {"Запитання і завдання до розділу 3", 13.5, false, 4695},
    {"Додатки", 13.5, false, 1215},
    {"Частинні і кратні одиниці вимірювання фізичних величин", 13.5, false, 7695},
    {"Таблиця густин речовин", 13.5, false, 3375},
    {"Світловий потік, сила світла деяких джерел світла, освітленість", 13.5, false, 8775},
    {"Математичний довідничок (формули площ та об'ємів деяких геометричних тіл)", 13.5, false, 10815},
    {"електронний посібник", 24, false, 5895},
    {"про автора", 12, true, 2895},
    {"1. Проведемо промінь від джерела світла до дзеркала під деяким кутом.", 12, false, 8535},
    {"2. Побудуємо відбитий промінь. Для цього:", 12, false, 4935},
    {"а) через точку падіння променя проведемо перпендикуляр до дзеркала;", 12, false, 9615},
    {"3. Побудуємо за дзеркалом продовження відбитого променя.", 12, false, 7095},
};
const Gap gaps[] = {{"б) виміряємо кут падіння", "     ", 12, 3600 - 720, 17}};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareFonts();
    QApplication application(argc, argv);
    installAppearance(application);
    for (const QString &family : application.arguments().mid(1)) {
        double sum = 0, widest = 0;
        int over = 0;
        for (const Fit &fit : fits) {
            QFont font(family);
            font.setPixelSize(Twips::pointsToPixels(fit.points));
            font.setBold(fit.bold);
            const double share = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(fit.text)) /
                                 (fit.boxTwips / double(Twips::perPixel));
            sum += share;
            widest = std::max(widest, share);
            over += share > 1;
        }
        std::printf("%-24s (%s) mean %.3f, widest %.3f, %d of %zu wrap", qPrintable(family),
                    qPrintable(QFontInfo(QFont(family)).family()), sum / std::size(fits), widest, over, std::size(fits));
        for (const Gap &gap : gaps) {
            QFont font(family);
            font.setPixelSize(Twips::pointsToPixels(gap.points));
            const QFontMetricsF metrics(font);
            const QString prefix = QString::fromUtf8(gap.prefix);
            const double left = gap.overlayLeftTwips / double(Twips::perPixel);
            std::printf("; blanks %.1f..%.1f px under a symbol at %.1f..%.1f px", metrics.horizontalAdvance(prefix),
                        metrics.horizontalAdvance(prefix + QString::fromUtf8(gap.blanks)), left, left + gap.overlayPixels);
        }
        std::printf("\n");
    }
    return 0;
}
