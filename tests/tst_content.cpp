#include "FontFaces.h"
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"

#include <QImage>
#include <QTest>
#include <cstdio>

// Every defined screen builds with its pictures, no text runs past the bottom of its box, where
// the pupil would lose it, and on the pages set so a term ending in a dash ("Промінь світла -")
// stands one word gap before the text that defines it.
class TestContent : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenShowsWithItsTextsWhole_data();
    void everyScreenShowsWithItsTextsWhole();
    void termsStandAWordGapBeforeTheirTexts_data();
    void termsStandAWordGapBeforeTheirTexts();
    void linesStartAtTheirPagesMargin_data();
    void linesStartAtTheirPagesMargin();
    void givenValuesKeepClearOfTheirBlocksLine_data();
    void givenValuesKeepClearOfTheirBlocksLine();
};

void TestContent::everyScreenShowsWithItsTextsWhole_data()
{
    QTest::addColumn<int>("screen");
    const EmbeddedDefinitions embedded;
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (embedded.definition(info.id))
            QTest::newRow(qPrintable(ScreenCatalog::name(info.id))) << int(info.id);
}

void TestContent::everyScreenShowsWithItsTextsWhole()
{
    QFETCH(int, screen);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY2(window && h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QStringList cut;
    for (const LabelControl *label : window->findChildren<LabelControl *>())
        if (const WrappedText &text = label->wrapped(); text.linesShownIn(label->height()) < text.lineCount())
            cut << QStringLiteral("%1 shows %2 of %3 lines: %4")
                       .arg(label->objectName())
                       .arg(text.linesShownIn(label->height()))
                       .arg(text.lineCount())
                       .arg(text.lines().join(QLatin1String(" | ")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

namespace {

// The columns, in the container, that a label draws darker than its ground within a band of rows
// of the container.
// A picture covers its box with its ground colour (that of its top left pixel): ink is what
// differs from it.
std::pair<int, int> inkColumns(QWidget *label, int top, int bottom, bool onItsGround = false)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb ground = image.pixel(0, 0);
    const auto inked = [&](QRgb p) {
        if (!onItsGround)
            return qAlpha(p) >= 96;
        return std::max({std::abs(qRed(p) - qRed(ground)), std::abs(qGreen(p) - qGreen(ground)),
                         std::abs(qBlue(p) - qBlue(ground))}) >= 48;
    };
    int first = INT_MAX, last = INT_MIN;
    for (int y = std::max(0, top - label->y()); y < std::min(image.height(), bottom - label->y()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y)))
                first = std::min(first, x), last = std::max(last, x);
    return {first + label->x(), last + label->x()};
}

} // namespace

// The pages whose term rows are set one word gap apart: from a blank to two blanks of the text's
// face between the dash and the first letter (a trailing blank in the term's caption and a gap
// before the text's box would make it two word gaps).
void TestContent::termsStandAWordGapBeforeTheirTexts_data()
{
    QTest::addColumn<int>("screen");
    for (const ScreenId id : {ScreenId::tilrech, ScreenId::ruhat, ScreenId::masagust, ScreenId::fot, ScreenId::vl_sv})
        QTest::newRow(qPrintable(ScreenCatalog::name(id))) << int(id);
}

void TestContent::termsStandAWordGapBeforeTheirTexts()
{
    QFETCH(int, screen);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY(window);
    QStringList apart;
    for (LabelControl *term : window->findChildren<LabelControl *>()) {
        if (!term->caption().trimmed().endsWith(QLatin1Char('-')) || term->wrapped().lineCount() != 1)
            continue;
        const QRect box = term->geometry();
        for (QWidget *other : term->parentWidget()->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly)) {
            // The definition's first line: a label starting about where the term ends, on its row.
            const QRect text = other->geometry();
            if (other == term || text.left() < box.right() - box.width() / 4 || text.left() > box.right() + 16 ||
                text.top() < box.top() - 4 || text.top() > box.top() + box.height() / 2)
                continue;
            const auto *label = static_cast<LabelControl *>(other);
            const qreal blank = QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char(' '));
            const int rowTop = std::max(box.top(), text.top()), rowBottom = std::min(box.bottom(), text.top() + 18);
            const int dash = inkColumns(term, rowTop, rowBottom).second;
            const int start = inkColumns(other, rowTop, rowBottom).first;
            const int gap = start - dash - 1;
            if (qEnvironmentVariableIsSet("AID_TERM_DUMP"))
                std::printf("%s %s / %s: %d px (blank %.1f)\n", qPrintable(window->objectName()),
                            qPrintable(term->objectName()), qPrintable(other->objectName()), gap, blank);
            if (gap < blank || gap > 2 * blank)
                apart << QStringLiteral("%1 / %2: %3 px after the dash").arg(term->objectName(), other->objectName()).arg(gap);
        }
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join('\n')));
}

// A page's lines start at its margin (600 twips into the content frame, where its term rows and
// links start); a label a few pixels off it reads as a misaligned line.
void TestContent::linesStartAtTheirPagesMargin_data()
{
    QTest::addColumn<int>("screen");
    for (const ScreenId id : {ScreenId::agregat, ScreenId::fot, ScreenId::vl_sv})
        QTest::newRow(qPrintable(ScreenCatalog::name(id))) << int(id);
}

void TestContent::linesStartAtTheirPagesMargin()
{
    QFETCH(int, screen);
    constexpr int margin = 600 / 15; // px
    ScreenHarness h;
    h.show(ScreenId(screen));
    QStringList off;
    for (const LabelControl *label : h.frame(ScreenId(screen))->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly))
        if (const int left = label->x(); left != margin && std::abs(left - margin) <= 4)
            off << QStringLiteral("%1 starts at %2 px").arg(label->objectName()).arg(left);
    QVERIFY2(off.isEmpty(), qPrintable(off.join('\n')));
}

// The given values of a solved problem keep a blank and a half of the sentence face clear of the
// vertical line that closes their block, so that a unit's exponent never touches it.
void TestContent::givenValuesKeepClearOfTheirBlocksLine_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("dod_zad: foil") << int(ScreenId::dod_zad) << "Line4" << QStringList{"Image2", "Image3", "Image4", "Image5", "Image6"};
    QTest::newRow("dod_zad: alloy") << int(ScreenId::dod_zad) << "Line3" << QStringList{"Image11", "Image12", "Image13", "Image14", "Image15"};
}

void TestContent::givenValuesKeepClearOfTheirBlocksLine()
{
    QFETCH(int, screen);
    QFETCH(QString, line);
    QFETCH(QStringList, values);
    ScreenHarness h;
    h.show(ScreenId(screen));
    const int rule = h.control(ScreenId(screen), line)->geometry().center().x();
    const qreal blank = QFontMetricsF(FontFaces::font(FontSpec{FontFace::MsSansSerif, 12, false, false})).horizontalAdvance(QLatin1Char(' '));
    for (const QString &name : values) {
        QWidget *value = h.control(ScreenId(screen), name);
        const int right = inkColumns(value, value->y(), value->y() + value->height(), true).second;
        QVERIFY2(rule - right - 1 >= 1.5 * blank, qPrintable(QStringLiteral("%1 ends %2 px before the line").arg(name).arg(rule - right - 1)));
    }
}

QTEST_MAIN(TestContent)
#include "tst_content.moc"
