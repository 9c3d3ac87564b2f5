#include "ScreenHarness.h"
#include "controls/LabelControl.h"

#include <QTest>

// Every defined screen builds with its pictures, and no text runs past the bottom of its box,
// where the pupil would lose it.
class TestContent : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenShowsWithItsTextsWhole_data();
    void everyScreenShowsWithItsTextsWhole();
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

QTEST_MAIN(TestContent)
#include "tst_content.moc"
