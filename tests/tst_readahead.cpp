#include "ScreenHarness.h"
#include "ScreenFailure.h"

#include <QTest>
#include <atomic>

// The definitions read ahead, while the title screen is up, are the ones that showing a screen
// then uses without reading it again; a faulty one is still reported when its screen is shown,
// and screens shown while the reading goes on show as ever.
class TestReadAhead : public QObject
{
    Q_OBJECT
private slots:
    void showingUsesWhatWasReadAhead_data();
    void showingUsesWhatWasReadAhead();
    void aFaultyDefinitionIsReportedWhenShown();
    void screensShowWhileTheReadingGoesOn();
};

namespace {

// The embedded definitions, counting the reads of each screen's.
class CountingDefinitions : public DefinitionSource
{
public:
    std::optional<DefinitionText> definition(ScreenId id) const override
    {
        ++reads[ScreenCatalog::slot(id)];
        return m_embedded.definition(id);
    }
    std::optional<QByteArray> picture(const QString &path) const override { return m_embedded.picture(path); }

    mutable std::array<std::atomic<int>, ScreenCatalog::count> reads{};

private:
    EmbeddedDefinitions m_embedded;
};

void waitForReadAhead(ScreenRegistry &registry)
{
    QVERIFY(QTest::qWaitFor([&] { return registry.readAheadDone(); }, 20000));
}

} // namespace

void TestReadAhead::showingUsesWhatWasReadAhead_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *name : {"zmisttem", "vcheni", "zz1", "tab_gust"})
        QTest::newRow(name) << name;
}

void TestReadAhead::showingUsesWhatWasReadAhead()
{
    QFETCH(QString, screen);
    const ScreenId id = *ScreenCatalog::fromName(screen);
    CountingDefinitions source;
    const StepVocabulary vocabulary = aidVocabulary();
    ScreenRegistry registry(source, vocabulary);
    registry.setFailureReport([](const QString &message) { QFAIL(qPrintable(message)); });
    QVERIFY(registry.start());
    registry.readAhead();
    waitForReadAhead(registry);
    QCOMPARE(source.reads[ScreenCatalog::slot(id)].load(), 1);
    registry.showScreen(id);
    QVERIFY(registry.isVisible(id));
    QCOMPARE(source.reads[ScreenCatalog::slot(id)].load(), 1);
    QCOMPARE(source.reads[ScreenCatalog::slot(ScreenId::vstup)].load(), 1); // read at start, not again
}

void TestReadAhead::aFaultyDefinitionIsReportedWhenShown()
{
    ScreenHarness h;
    h.definitions.define(ScreenId::nauka, "window: {client: [1200, 900]}\ncontrols:\n  - {label: A, box: [0, 0, 100]}\n");
    h.registry->readAhead();
    waitForReadAhead(*h.registry);
    try {
        h.registry->showScreen(ScreenId::nauka);
        QFAIL("the faulty screen was shown");
    } catch (const ScreenFailure &failure) {
        QVERIFY2(failure.message().contains(QLatin1String("'A'")), qPrintable(failure.message()));
    }
    QVERIFY(!h.registry->isVisible(ScreenId::nauka));
}

void TestReadAhead::screensShowWhileTheReadingGoesOn()
{
    ScreenHarness h;
    QVERIFY(h.registry->start());
    h.registry->readAhead();
    for (ScreenId id : {ScreenId::zmisttem, ScreenId::zz1, ScreenId::vcheni, ScreenId::tab_gust, ScreenId::tila}) {
        h.show(id);
        QVERIFY(h.registry->isVisible(id));
        QCoreApplication::processEvents(); // what has been read so far is handed over meanwhile
    }
    waitForReadAhead(*h.registry);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

QTEST_MAIN(TestReadAhead)
#include "tst_readahead.moc"
