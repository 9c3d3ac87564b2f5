#include "DefinitionSource.h"
#include "ScreenExtensions.h"

#include <QTest>

// Every definition of the source tree loads without a fault, and each kind of fault in a
// definition is reported at its file and line.
class TestDefinitions : public QObject
{
    Q_OBJECT
private slots:
    void everyDefinitionLoads();
    void embeddedCopiesMatchTheSourceTree();
    void faultsNameFileLineAndControl_data();
    void faultsNameFileLineAndControl();
    void allFaultsOfAFileAreReported();
};

namespace {

LoadResult load(const QByteArray &controls, const QByteArray &texts = {}, const QByteArray &window = {})
{
    const QByteArray head = window.isEmpty() ? QByteArray("window:\n"
                                                          "  name: lin\n"
                                                          "  caption: \"x\"\n"
                                                          "  client: [5400, 4560]\n")
                                             : window;
    ActionCatalog catalog;
    registerScreenExtensions(catalog);
    return loadScreenDefinition({QStringLiteral("screens/textbook/lin.yaml"), head + "controls:\n" + controls,
                                 texts.isEmpty() ? QString() : QStringLiteral("content/texts/lin.yaml"), texts},
                                catalog);
}

} // namespace

void TestDefinitions::everyDefinitionLoads()
{
    ActionCatalog catalog;
    registerScreenExtensions(catalog);
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    int loaded = 0;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto text = tree.definition(screen.id);
        if (!text)
            continue;
        const LoadResult result = loadScreenDefinition(*text, catalog);
        QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
        QCOMPARE(result.definition->window.id, screen.id);
        ++loaded;
    }
    QVERIFY(loaded >= 4);
}

void TestDefinitions::embeddedCopiesMatchTheSourceTree()
{
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    const EmbeddedDefinitions embedded;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto fromTree = tree.definition(screen.id);
        const auto inProgram = embedded.definition(screen.id);
        QCOMPARE(bool(fromTree), bool(inProgram));
        if (fromTree) {
            QCOMPARE(inProgram->yaml, fromTree->yaml);
            QCOMPARE(inProgram->contentYaml, fromTree->contentYaml);
        }
    }
}

void TestDefinitions::faultsNameFileLineAndControl_data()
{
    QTest::addColumn<QByteArray>("controls");
    QTest::addColumn<QByteArray>("texts");
    QTest::addColumn<QString>("fault");

    const QByteArray label = "  - label: Label1\n    caption: \"a\"\n    box: [0, 0, 100, 100]\n";
    QTest::newRow("unknown kind") << QByteArray("  - widget: W1\n    box: [0, 0, 1, 1]\n") << QByteArray()
                                  << "screens/textbook/lin.yaml:6: the record names no control kind";
    QTest::newRow("unknown property") << label + "    colour: \"#000000\"\n" << QByteArray()
                                      << "screens/textbook/lin.yaml:9: control 'Label1': unknown property 'colour'";
    QTest::newRow("property of another kind")
        << label + "    max: 3\n" << QByteArray() << "lin.yaml:9: control 'Label1': a label has no property 'max'";
    QTest::newRow("missing box") << QByteArray("  - button: Command1\n    caption: \"закрити\"\n") << QByteArray()
                                 << "lin.yaml:6: control 'Command1': 'box' is missing";
    QTest::newRow("wrong type") << QByteArray("  - label: Label1\n    caption: \"a\"\n    box: [0, 0, wide, 100]\n")
                                << QByteArray() << "lin.yaml:8: control 'Label1': expected a whole number";
    QTest::newRow("bad colour") << label + "    color: \"#12345\"\n" << QByteArray()
                                << "lin.yaml:9: control 'Label1': '#12345' is neither #RRGGBB nor a system colour";
    QTest::newRow("duplicate name") << label + label << QByteArray()
                                    << "lin.yaml:9: control 'Label1': duplicate name; first defined at line 6";
    QTest::newRow("array with a gap")
        << QByteArray("  - option: Option1\n    index: 0\n    box: [0, 0, 9, 9]\n"
                      "  - option: Option1\n    index: 2\n    box: [0, 9, 9, 9]\n")
        << QByteArray() << "lin.yaml:6: control array 'Option1': has no member with index 1";
    QTest::newRow("step names a missing control")
        << label + "    on-click:\n      - show: Label9\n" << QByteArray()
        << "lin.yaml:10: control 'Label1': there is no control 'Label9'";
    QTest::newRow("step names a missing screen")
        << label + "    on-click:\n      - open: nowhere\n" << QByteArray()
        << "lin.yaml:10: control 'Label1': there is no screen 'nowhere'";
    QTest::newRow("step on the wrong kind")
        << label + "    on-click:\n      - place: {frame: Label1, top: 0}\n" << QByteArray()
        << "lin.yaml:10: control 'Label1': 'Label1' is a label, which this step cannot act on";
    QTest::newRow("unknown step") << label + "    on-click:\n      - blink: Label1\n" << QByteArray()
                                  << "lin.yaml:10: control 'Label1': unknown step 'blink'";
    const QByteArray box = "  - checkbox: Check1\n    caption: \"стіл\"\n    box: [0, 0, 900, 300]\n";
    QTest::newRow("marking step on a kind it does not mark")
        << label + "    on-click:\n      - mark-tick: Label1\n" << QByteArray()
        << "lin.yaml:10: control 'Label1': a label has no use for the step 'mark-tick'";
    QTest::newRow("marking step names what it cannot show")
        << box + "    on-click:\n      - mark-tick: Check1\n" << QByteArray()
        << "lin.yaml:10: control 'Check1': 'Check1' is a check box, which this step cannot act on";
    QTest::newRow("marking step without its labels")
        << box + "    on-click:\n      - mark-list: {key: 1, right: Label1}\n" << QByteArray()
        << "lin.yaml:10: control 'Check1': 'wrong' is missing";
    QTest::newRow("natural-size picture of the wrong box")
        << QByteArray("  - picture: Image1\n    box: [0, 0, 150, 150]\n"
                      "    image: {source: a.svg, format: bmp24, pixels: [10, 12]}\n")
        << QByteArray()
        << "lin.yaml:6: control 'Image1': a picture shown at its natural size of 10 x 12 pixels needs a box of "
           "150 x 180 twips, not 150 x 150";
    QTest::newRow("missing text") << QByteArray("  - label: Label1\n    content: intro\n    box: [0, 0, 9, 9]\n")
                                  << QByteArray("other: \"текст\"\n")
                                  << "lin.yaml:7: control 'Label1': there is no text 'intro' in content/texts/lin.yaml";
    QTest::newRow("unused text") << label << QByteArray("intro: \"текст\"\n")
                                 << "content/texts/lin.yaml:1: text 'intro' is used by no control";
    QTest::newRow("font size between pixels")
        << label + "    font: {face: Arial, size: 10}\n" << QByteArray()
        << "lin.yaml:9: control 'Label1': font size 10 pt is not a whole number of pixels";
    QTest::newRow("syntax error") << QByteArray("  - label: [unclosed\n") << QByteArray() << "lin.yaml:7:";
}

void TestDefinitions::faultsNameFileLineAndControl()
{
    QFETCH(QByteArray, controls);
    QFETCH(QByteArray, texts);
    QFETCH(QString, fault);
    const LoadResult result = load(controls, texts);
    QVERIFY(!result.definition);
    const bool found = std::any_of(result.faults.begin(), result.faults.end(),
                                   [&](const QString &f) { return f.contains(fault); });
    QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(fault, result.faults.join('\n'))));
}

void TestDefinitions::allFaultsOfAFileAreReported()
{
    const LoadResult result = load("  - label: Label1\n    box: [0, 0, 1, 1]\n    size: 3\n"
                                   "  - button: Command1\n    caption: \"x\"\n    box: [0, 0, 1, 1]\n"
                                   "    on-click:\n      - navigate: nowhere\n",
                                   {},
                                   "window:\n  name: lit\n  caption: \"x\"\n  client: [10, 10]\n  border: round\n");
    // Every fault, in whatever order: the window's name and border, the label's unknown property
    // and missing caption, and the button's unknown screen.
    const QStringList expected{"lin.yaml:2: window: the name 'lit' differs from the file's screen 'lin'",
                               "lin.yaml:5: window: 'round' is not one of",
                               "lin.yaml:7: control 'Label1': a label needs caption",
                               "lin.yaml:9: control 'Label1': unknown property 'size'",
                               "lin.yaml:14: control 'Command1': there is no screen 'nowhere'"};
    const QString faults = result.faults.join(QLatin1Char('\n'));
    for (const QString &fault : expected)
        QVERIFY2(faults.contains(fault), qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(fault, faults)));
    QCOMPARE(result.faults.size(), expected.size());
}

QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
