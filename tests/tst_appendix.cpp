#include "ScreenHarness.h"
#include "controls/LabelControl.h"
#include "Twips.h"

#include <QLocale>
#include <QTest>

// What the appendix windows promise beyond their ways in: a density table whose two columns
// agree, and a reference window that can be resized without its layout moving.
class TestAppendix : public QObject
{
    Q_OBJECT
private slots:
    void densitiesInGramsAreKilogramsOverAThousand();
    void resizingTheMathReferenceMovesNothing_data();
    void resizingTheMathReferenceMovesNothing();
};

namespace {

// A cell's value as a range; a single value is a range of one.
std::pair<double, double> range(const QString &text)
{
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    const QStringList ends = text.split(QLatin1Char('-'));
    bool first = false, last = false;
    const double low = ukrainian.toDouble(ends.first(), &first);
    const double high = ukrainian.toDouble(ends.last(), &last);
    if (!first || !last || ends.size() > 2)
        qFatal("not a number: %s", qPrintable(text));
    return {low, high};
}

} // namespace

void TestAppendix::densitiesInGramsAreKilogramsOverAThousand()
{
    ScreenHarness h;
    ScreenWindow *table = h.show(ScreenId::tab_gust);
    // Cells in kg/m³ and in g/cm³ stand in these columns of the frame, a pair to each row.
    const QList<QPair<int, int>> columns{{Twips::toPixels(3480), Twips::toPixels(5280)},
                                         {Twips::toPixels(10080), Twips::toPixels(11880)}};
    QMap<QPair<int, int>, QString> cells; // (left, top) in pixels -> text
    for (auto *label : table->findChildren<LabelControl *>())
        cells.insert({label->x(), label->y()}, label->caption());
    int pairs = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        for (const auto &[kilograms, grams] : columns) {
            if (it.key().first != kilograms || !cells.contains({grams, it.key().second}))
                continue;
            const QString perCubicMetre = it.value(), perCubicCentimetre = cells.value({grams, it.key().second});
            if (perCubicMetre.startsWith(u"кг"))
                continue; // the unit heading
            const auto [low, high] = range(perCubicMetre);
            const auto [lowGrams, highGrams] = range(perCubicCentimetre);
            QVERIFY2(qFuzzyCompare(low / 1000, lowGrams) && qFuzzyCompare(high / 1000, highGrams),
                     qPrintable(perCubicMetre + " / " + perCubicCentimetre));
            ++pairs;
        }
    }
    QCOMPARE(pairs, 40); // 21 substances on the left, 19 on the right
}

void TestAppendix::resizingTheMathReferenceMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(1200, 900);
    QTest::newRow("smaller") << QSize(400, 300);
}

void TestAppendix::resizingTheMathReferenceMovesNothing()
{
    QFETCH(QSize, size);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::matem);
    QVERIFY(window->minimumSize() != window->maximumSize()); // its border can be dragged
    QMap<QString, QRect> before;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (!control->objectName().isEmpty())
            before.insert(control->objectName(), control->geometry());
    QVERIFY(before.size() > 20);
    window->resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), size);
    for (QWidget *control : window->findChildren<QWidget *>())
        if (before.contains(control->objectName()))
            QCOMPARE(control->geometry(), before.value(control->objectName()));
}

QTEST_MAIN(TestAppendix)
#include "tst_appendix.moc"
