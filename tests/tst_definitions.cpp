/*
 * Checks the loader that turns a screen's YAML text into a model, and the copies of those
 * definitions that the program carries. A test hands a definition, its texts and a step vocabulary
 * to the loader and reads the result, which holds a model or a list of faults as plain strings.
 * Models are compared through dumpModel, so two of them are equal when their dumps are. The tests
 * on real definitions walk the screen catalogue and read the tree at AID_SOURCE_DIR, while the
 * others build small files in memory or in a temporary folder. The tests share only constants, so
 * they do not depend on the order they run in.
 */
#include "DefinitionSource.h"
#include "FormulaPicture.h"
#include "ScreenExtensions.h"
#include "definition/CompiledModel.h"
#include "definition/ModelDump.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every definition of the source tree loads without a fault, the short form builds what the
// long form spells out, and every kind of fault in a file is reported at its file and line,
// without the loader throwing or giving up on the rest of the file.
class TestDefinitions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not a test itself: it fills the table of the slot it is named after, which then
    // runs once for each row.
    void everyDefinitionLoads();
    void embeddedCopiesMatchTheSourceTree();
    void compiledModelsMatchTheSourceTree();
    void damagedCompiledModelIsRefused();
    void shortFormBuildsWhatItStandsFor();
    void faultsNameFileLineAndControl_data();
    void faultsNameFileLineAndControl();
    void boundsAdmitTheirLastValueAndRefuseTheNext_data();
    void boundsAdmitTheirLastValueAndRefuseTheNext();
    void allFaultsOfAFileAreReported();
    void strayDefinitionFilesAreFaults();
    void byteOrderMarkAndWindowsLineEndsReadAlike();
};

namespace {

// Exactly one line long, with its line break: the line numbers expected in the fault tables count
// on it. The client size matters too, as a box that starts at 6000 lies outside a window 5400
// wide.
const QByteArray window = "window: {caption: \"x\", client: [5400, 4560]}\n";

// Loads a definition from memory as if it were the screen lin. The two paths are only labels that
// the faults begin with. No texts means an empty path for them as well, so a definition without a
// texts file looks the same here as one read from a tree.
LoadResult loadFile(const QByteArray &file, const QByteArray &texts = {})
{
    // Built on the first call and kept, so that the many rows of the tables do not each build it
    // again. It is const, so no row can change what the next one sees.
    static const StepVocabulary vocabulary = aidVocabulary();
    return loadScreenDefinition({QStringLiteral("screens/textbook/lin.yaml"), file,
                                 texts.isEmpty() ? QString() : QStringLiteral("content/texts/lin.yaml"), texts},
                                vocabulary);
}

// Line 1 is the window, line 2 "controls:", the first record is on line 3.
LoadResult load(const QByteArray &controls, const QByteArray &texts = {})
{
    return loadFile(window + "controls:\n" + controls, texts);
}

} // namespace

// Takes each screen of the catalogue, loads its definition from the source tree and counts those
// that had one. The messages carry the full list of faults, so one run shows all that is wrong
// with the first screen that fails.
void TestDefinitions::everyDefinitionLoads()
{
    const StepVocabulary vocabulary = aidVocabulary();
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    int loaded = 0;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto text = tree.definition(screen.id);
        // A catalogue entry without a definition is passed over here. The count at the end is what
        // notices a definition that has gone missing.
        if (!text)
            continue;
        const LoadResult result = loadScreenDefinition(*text, vocabulary);
        // This must come before the next check: on failure QVERIFY2 leaves the function, so the
        // definition is not dereferenced when there were faults.
        QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
        // The screen is known from where the text was found. A model that carries another id would
        // be shown under the wrong screen.
        QCOMPARE(result.definition->window.id, screen.id);
        ++loaded;
    }
    // Without this count the test would pass on a wrong or empty source folder, as each screen
    // would simply be skipped. It has to be raised or lowered together with the number of defined
    // screens.
    QCOMPARE(loaded, 62); // every screen of the aid
}

// Compares what is built into the program with the files as they are now, screen by screen. It
// fails when a definition was edited and the program was not rebuilt with it.
void TestDefinitions::embeddedCopiesMatchTheSourceTree()
{
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    const EmbeddedDefinitions embedded;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto fromTree = tree.definition(screen.id);
        const auto inProgram = embedded.definition(screen.id);
        // Compared in both directions: a definition missing from the program fails, and so does
        // one that is still embedded after its file was removed. It also makes sure that inProgram
        // holds a value wherever fromTree does, which the lines below rely on.
        QCOMPARE(bool(fromTree), bool(inProgram));
        if (fromTree) {
            QCOMPARE(inProgram->yaml, fromTree->yaml);
            // The texts live in a file of their own and can fall behind while the definition
            // itself still agrees.
            QCOMPARE(inProgram->contentYaml, fromTree->contentYaml);
        }
    }
}

// What the program reads is what the build compiled from the definitions as they stand.
void TestDefinitions::compiledModelsMatchTheSourceTree()
{
    const StepVocabulary vocabulary = aidVocabulary();
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    const EmbeddedDefinitions embedded;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto text = tree.definition(screen.id);
        const auto bytes = embedded.compiled(screen.id);
        // A screen has compiled bytes exactly when it has a definition. After this check, a
        // present text means that the bytes can be dereferenced too.
        QCOMPARE(bool(bytes), bool(text));
        if (!text)
            continue;
        QString error;
        // The compiled steps refer to the vocabulary, so the reader needs the same one that the
        // loader gets below. A refusal gives no model and puts its reason in error.
        const auto compiled = CompiledModel::read(*bytes, vocabulary, &error);
        QVERIFY2(compiled, qPrintable(error));
        // The build names the formula pictures by their sources' spoken forms as it compiles.
        ScreenDefinition built = *loadScreenDefinition(*text, vocabulary).definition;
        // Changes the freshly loaded copy in place, and has to happen before the dumps are taken.
        // Otherwise a screen with formula pictures would differ from its compiled model although
        // neither is out of date.
        FormulaPicture::describeFormulaPictures(built.controls, QStringLiteral(AID_SOURCE_DIR "/content/art"));
        // Compares the models as text, so a failure shows where they part. A field that dumpModel
        // does not write would not be compared here.
        QCOMPARE(dumpModel(*compiled), dumpModel(built));
    }
}

// Starts from the good model of one screen and spoils one thing at a time: first the bytes, which
// are cut short, then the vocabulary they are read with. Each time the reader must return nothing
// and give a reason.
void TestDefinitions::damagedCompiledModelIsRefused()
{
    const StepVocabulary vocabulary = aidVocabulary();
    const QByteArray whole = *EmbeddedDefinitions().compiled(ScreenId::zz1);
    QString error;
    // The control case: the whole bytes read well with the right vocabulary, so each refusal below
    // is due to the one thing that was changed.
    QVERIFY(CompiledModel::read(whole, vocabulary, &error));
    // Nothing at all, too few bytes for much of a beginning, a cut in the middle, and a single
    // byte missing at the end. The last one requires the reader to notice an end that comes even
    // one byte early. The casts give the list a single element type, which the loop needs.
    for (const qsizetype length : {qsizetype(0), qsizetype(3), whole.size() / 2, whole.size() - 1}) {
        QVERIFY(!CompiledModel::read(whole.left(length), vocabulary, &error));
        QVERIFY(!error.isEmpty());
    }
    StepVocabulary other; // a build whose vocabulary lacks the marking steps
    // The bytes are whole here, so the reader has to compare the steps with the vocabulary and may
    // not accept a word it cannot find there.
    QVERIFY(!CompiledModel::read(whole, other, &error));
    QVERIFY2(error.contains(QLatin1String("is not the vocabulary's")), qPrintable(error));
    // A build whose steps have the same words but take one argument more than the model holds.
    QSet<QString> words;
    // Collects the word of each step that the model's handlers use. The model is a temporary that
    // lives until the whole call has ended, and the words are copied into the set, so nothing
    // refers to it afterwards.
    forEachControl(CompiledModel::read(whole, vocabulary, &error)->controls, [&](const ControlRecord &record) {
        for (const Step &step : record.handler)
            words.insert(step.type->word);
    });
    // With no words the next vocabulary would be empty, and the rest would only repeat the case
    // above.
    QVERIFY(!words.isEmpty());
    StepVocabulary longer;
    for (const QString &word : std::as_const(words)) {
        // A copy, so that the added argument goes into the new vocabulary alone. The word stays
        // the same, which means a reader that looked up words only would find each of them and
        // accept the model.
        StepType type = *vocabulary.find(word);
        type.arguments.push_back({"more", ArgumentType::Number, false});
        longer.add(type);
    }
    QVERIFY(!CompiledModel::read(whole, longer, &error));
    // A step whose arguments differ is reported with the same wording as a step that is absent, so
    // both count as a vocabulary that does not fit the model.
    QVERIFY2(error.contains(QLatin1String("is not the vocabulary's")), qPrintable(error));
}

// Defaults of the window and of a frame, a preset, a control array and a picture placed by its
// corner, against the same records with every property written out.
void TestDefinitions::shortFormBuildsWhatItStandsFor()
{
    // Defaults add up from outside in: Label1 takes transparent and the font from the file's label
    // defaults and its colour from the frame's. Label2 stands outside the frame and so gets no
    // colour. The presets m1 and pom1 become labels, yet they keep their own font and do not take
    // the Arial 12 italic of the label defaults.
    const LoadResult shortForm = loadFile(
        "window: {client: [5400, 4560], close-box: true}\n"
        "defaults:\n"
        "  label: {transparent: true, font: Arial 12 italic}\n"
        "  wrong: {color: \"#FF0000\"}\n"
        "controls:\n"
        "  - frame: Frame1\n"
        "    caption: \"рамка\"\n"
        "    box: [0, 0, 5400, 4000]\n"
        "    defaults:\n"
        "      label: {color: \"#0000C0\"}\n"
        "    controls:\n"
        "      - {label: Label1, caption: \"посилання\", box: [0, 0, 900, 300], on-click: [open: tila]}\n"
        "      - {right: m1, box: [0, 300, 975, 255]}\n"
        "      - {wrong: pom1, box: [0, 300, 975, 255]}\n"
        "      - option: Option1\n"
        "        font: MS Sans Serif 12\n"
        "        on-click: [show-chosen: [m1, pom1]]\n"
        "        members:\n"
        "          - {caption: \"так\", box: [0, 600, 900, 300]}\n"
        "          - {caption: \"ні\", box: [900, 600, 900, 300], font: MS Sans Serif 13.5 bold}\n"
        "  - {label: Label2, caption: \"текст\", box: [0, 4000, 900, 300], align: center}\n"
        "  - {picture: Image1, at: [30, 45], image: {source: a.svg, format: bmp24, pixels: [10, 12]}}\n");
    // The same screen with nothing left to a default, including the window's caption, background
    // and border. When a default or a preset changes, this text has to change with it. The second
    // option member keeps its own font, while the first shows the one given to the array.
    const LoadResult longForm = loadFile(
        "window: {caption: \"Електронний посібник з фізики, 7 клас\", client: [5400, 4560], background: \"#808000\",\n"
        "         border: fixed-single, min-max: false, taskbar: true, close-box: true}\n"
        "controls:\n"
        "  - frame: Frame1\n"
        "    caption: \"рамка\"\n"
        "    box: [0, 0, 5400, 4000]\n"
        "    controls:\n"
        "      - {label: Label1, caption: \"посилання\", box: [0, 0, 900, 300], transparent: true, color: \"#0000C0\",\n"
        "         font: Arial 12 italic, on-click: [open: {screen: tila}]}\n"
        "      - {label: m1, caption: \"молодець\", box: [0, 300, 975, 255], color: \"#800000\", font: MS Sans Serif 12,\n"
        "         transparent: true, visible: false}\n"
        "      - {label: pom1, caption: \"помилка\", box: [0, 300, 975, 255], color: \"#FF0000\", font: MS Sans Serif 12,\n"
        "         transparent: true, visible: false}\n"
        "      - option: Option1\n"
        "        on-click: [show-chosen: {groups: [[m1], [pom1]]}]\n"
        "        members:\n"
        "          - {caption: \"так\", box: [0, 600, 900, 300], font: MS Sans Serif 12}\n"
        "          - {caption: \"ні\", box: [900, 600, 900, 300], font: MS Sans Serif 13.5 bold}\n"
        "  - {label: Label2, caption: \"текст\", box: [0, 4000, 900, 300], align: center, transparent: true,\n"
        "     font: Arial 12 italic}\n"
        "  - {picture: Image1, box: [30, 45, 150, 180], image: {source: a.svg, format: bmp24, pixels: [10, 12]}}\n");
    // Faults are checked on both sides before the comparison, as a file with faults yields no
    // model to dump.
    QVERIFY2(shortForm.faults.isEmpty(), qPrintable(shortForm.faults.join('\n')));
    QVERIFY2(longForm.faults.isEmpty(), qPrintable(longForm.faults.join('\n')));
    QCOMPARE(dumpModel(*shortForm.definition), dumpModel(*longForm.definition));
    // And what the long form means, read off the model.
    const ControlRecord &frame = shortForm.definition->controls[0];
    // An array has no node of its own: its members stand among the frame's children in place.
    // Label1, m1 and pom1 are children 0 to 2, so the two options are 3 and 4, and they count
    // their index from 0.
    QCOMPARE(frame.children[3].ref().text(), QStringLiteral("Option1(0)"));
    QCOMPARE(frame.children[4].ref().text(), QStringLiteral("Option1(1)"));
    // The picture gave only its corner. Its size follows from its pixels at 15 twips each: 10 x 12
    // pixels make 150 x 180 twips.
    QCOMPARE(shortForm.definition->controls[2].box, QRect(30, 45, 150, 180));
    QVERIFY(shortForm.definition->window.closeBox);
}

// Each row is a file with one thing wrong and the beginning of the fault it must give. The
// expected line is counted in the file that the row builds, so an extra line before the faulty
// record moves the number.
void TestDefinitions::faultsNameFileLineAndControl_data()
{
    QTest::addColumn<QByteArray>("file"); // a whole file, or the controls of one
    QTest::addColumn<QByteArray>("texts");
    QTest::addColumn<QString>("fault");

    // Left without its closing brace, so that a row can add the property it tests and then close
    // the record itself.
    const QByteArray label = "  - {label: Label1, caption: \"a\", box: [0, 0, 100, 100]";
    const QByteArray box = "  - {checkbox: Check1, caption: \"стіл\", box: [0, 0, 900, 300]";
    const QByteArray frame = "  - {frame: Frame1, caption: \"f\", box: [0, 0, 900, 900]}\n";
    const auto row = [](const char *name, const QByteArray &controls, const QString &fault, const QByteArray &texts = {}) {
        QTest::newRow(name) << window + "controls:\n" + controls << texts << fault;
    };
    // For rows about the file as a whole: the text is taken as it stands, and lines are counted
    // from its own first line.
    const auto file = [](const char *name, const QByteArray &whole, const QString &fault) {
        QTest::newRow(name) << whole << QByteArray() << fault;
    };
    // Has to be the same path that loadFile gives, as a fault is matched from its first character.
    const QString at = QStringLiteral("screens/textbook/lin.yaml:");

    // Records and their properties.
    row("unknown kind", "  - {widget: W1, box: [0, 0, 1, 1]}\n", at + "3: the record names no control kind");
    row("record not a mapping", "  - Label1\n", at + "3: a control record is a mapping");
    row("unknown property", label + ", colour: \"#000000\"}\n", at + "3: control 'Label1': unknown property 'colour'");
    row("property of another kind", label + ", max: 3}\n", at + "3: control 'Label1': a label has no property 'max'");
    row("property given twice", label + ", caption: \"b\"}\n", at + "3: 'caption' is given twice");
    row("missing box", "  - {button: Command1, caption: \"закрити\"}\n", at + "3: control 'Command1': 'box' is missing");
    row("wrong type", "  - {label: Label1, caption: \"a\", box: [0, 0, wide, 100]}\n",
        at + "3: control 'Label1': expected a whole number");
    row("box of the wrong length", "  - {label: Label1, caption: \"a\", box: [0, 0, 100]}\n",
        at + "3: control 'Label1': expected a list of 4 whole numbers");
    row("negative size", "  - {label: Label1, caption: \"a\", box: [0, 0, -5, 100]}\n",
        at + "3: control 'Label1': -5 is outside the allowed range 0 to 99999");
    // This width is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits. The
    // fault must quote the number as written, so the range has to be checked before any narrowing.
    row("box far past any display", "  - {label: Label1, caption: \"a\", box: [0, 0, 4294967296, 100]}\n",
        at + "3: control 'Label1': 4294967296 is outside the allowed range 0 to 99999");
    row("bad colour", label + ", color: \"#12345\"}\n", at + "3: control 'Label1': '#12345' is neither #RRGGBB nor a system colour");
    // Boxes that show nothing, orders that clash, pictures out of reach or larger than any screen.
    row("empty box", "  - {label: Label1, caption: \"a\", box: [0, 0, 0, 100]}\n",
        at + "3: control 'Label1': the box is empty (0 x 100 twips)");
    // The window is 5400 wide and the label starts at 6000, so no part of it could show. A box
    // that only sticks out in part is not a fault: the table of bounds loads one that is 99999
    // wide.
    row("box outside its window", "  - {label: Label1, caption: \"a\", box: [6000, 0, 100, 100]}\n",
        at + "3: control 'Label1': the box lies wholly outside its window");
    // A child's box counts from its frame's corner. A left edge of 1000 would be well within the
    // window, so only the frame's width of 900 can refuse it.
    row("box outside its frame",
        "  - {frame: Frame1, caption: \"f\", box: [0, 0, 900, 900], controls: [{label: Label1, caption: \"a\", box: [1000, 0, 100, 100]}]}\n",
        at + "3: control 'Label1': the box lies wholly outside its frame");
    // The second holder of the index is the one at fault, and the message names the first, so that
    // both can be found.
    row("tab index twice",
        "  - {button: Command1, caption: \"так\", box: [0, 0, 900, 300], tab: 1}\n"
        "  - {button: Command2, caption: \"ні\", box: [0, 300, 900, 300], tab: 1}\n",
        at + "4: control 'Command2': tab index 1 is also that of 'Command1'");
    row("picture source outside the art", "  - {picture: Image1, at: [0, 0], image: {source: ../../etc/passwd, format: bmp24, pixels: [10, 10]}}\n",
        at + "3: control 'Image1': '../../etc/passwd' is not a path under content/art/");
    // The limit is on the size as drawn, at 15 twips to a pixel: 2048 pixels are 30720 twips, and
    // a stretched width of 40000 is more. The source's own 10 x 10 pixels do not count here.
    row("stretched picture larger than a screen",
        "  - {picture: Image1, box: [0, 0, 40000, 300], stretch: true, image: {source: lin/a.svg, format: bmp24, pixels: [10, 10]}}\n",
        at + "3: control 'Image1': a picture is drawn at most 2048 pixels (30720 twips) a side, more than any window or page shows; this one 40000 x 300 twips");
    // Here no box is given, so the drawn size comes from the pixels: 4000 x 15 is 60000 twips, and
    // 10 x 15 is 150. The message gives twips in both cases.
    row("natural-size picture larger than a screen",
        "  - {picture: Image1, at: [0, 0], image: {source: lin/a.svg, format: bmp24, pixels: [4000, 10]}}\n",
        at + "3: control 'Image1': a picture is drawn at most 2048 pixels (30720 twips) a side, more than any window or page shows; this one 60000 x 150 twips");
    row("colour unquoted", "  - label: Label1\n    caption: \"a\"\n    box: [0, 0, 100, 100]\n    color: #FFFFC0\n",
        at + "6: control 'Label1': expected a colour: write #RRGGBB in quotes, as an unquoted # starts a comment");
    // Within braces the comma ends the font at 13 and leaves a property called 5. The hint about
    // the decimal point is there because an unknown property '5' alone would puzzle the writer.
    row("size with a decimal comma", label + ", font: MS Sans Serif 13,5}\n",
        at + "3: control 'Label1': unknown property '5': a size with a fraction is written with a point (13.5), as a comma ends a property");
    // At 20 twips to a point and 15 to a pixel, 10 pt is 13.33 pixels and is refused. 12 pt is 16
    // pixels and 13.5 pt is 18, which is why those sizes load elsewhere.
    row("font size between pixels", label + ", font: Arial 10}\n",
        at + "3: control 'Label1': font size 10 pt is not a whole number of pixels");
    // Not-a-number compares false with any bound, so a check that only looks for sizes that are
    // too small or too large would let it through.
    row("font size not finite", label + ", font: Arial nan}\n",
        at + "3: control 'Label1': a font size is a number of points above 0 and at most 96");
    row("font size zero", label + ", font: Arial 0}\n",
        at + "3: control 'Label1': a font size is a number of points above 0 and at most 96");
    row("unknown font word", label + ", font: Arial 12 heavy}\n",
        at + "3: control 'Label1': 'heavy' in a font: only 'bold' and then 'italic' may follow the size");
    // Only the beginning of the message is given, which is enough because the faults are matched
    // by their start.
    row("font as a mapping", label + ", font: {face: Arial, size: 12}}\n", at + "3: control 'Label1': a font is written as");
    row("duplicate name", label + "}\n" + label + "}\n", at + "4: control 'Label1': duplicate name; first defined at line 3");
    // A clash of two arrays is reported at a member, by its indexed name, because the members are
    // the controls that exist in the model.
    row("two arrays of one name",
        "  - {option: Option1, members: [{box: [0, 0, 9, 9]}]}\n  - {option: Option1, members: [{box: [0, 9, 9, 9]}]}\n",
        at + "4: control 'Option1(0)': duplicate name; first defined at line 3");
    row("member with a handler of its own", "  - {option: Option1, members: [{box: [0, 0, 9, 9], on-click: [close]}]}\n",
        at + "3: control 'Option1(0)': 'on-click' belongs to the array, not to one member");
    row("natural-size picture of the wrong box",
        "  - {picture: Image1, box: [0, 0, 150, 150], image: {source: a.svg, format: bmp24, pixels: [10, 12]}}\n",
        at + "3: control 'Image1': a picture shown at its natural size of 10 x 12 pixels needs a box of 150 x 180 twips, "
             "not 150 x 150");
    // The box agrees with the natural size of 10 x 12 pixels, so giving both ways of placing the
    // picture is the only thing wrong.
    row("picture placed twice", "  - {picture: Image1, box: [0, 0, 150, 180], at: [0, 0],"
                                " image: {source: a.svg, format: bmp24, pixels: [10, 12]}}\n",
        at + "3: control 'Image1': a picture is placed by 'box' or by 'at', not both");
    row("unknown picture key", "  - {picture: Image1, at: [0, 0], image: {source: a.svg, format: bmp24, pixels: [1, 1], dpi: 96}}\n",
        at + "3: control 'Image1': unknown key 'dpi' in a picture");

    // Defaults.
    file("default of no kind", "defaults: {lable: {transparent: true}}\n" + window + "controls: []\n",
         at + "1: defaults: 'lable' is not a kind of record");
    file("default that cannot be one", "defaults: {label: {box: [0, 0, 1, 1]}}\n" + window + "controls: []\n",
         at + "1: defaults: 'box' cannot be given as a default");

    // Steps.
    row("step names a missing control", label + ", on-click: [show: Label9]}\n", at + "3: control 'Label1': there is no control 'Label9'");
    // Cut to 32 bits, this index would become 0 and look like an ordinary one. It is refused
    // against the limit of 63 before any control is looked up.
    row("index beyond any array", label + ", on-click: [show: Label1(4294967296)]}\n",
        at + "3: control 'Label1': index 4294967296 of 'Label1' is beyond the largest array index 63");
    // 0 is an allowed index, so this gets past the limit, but Label1 is a single control and is
    // known only by its bare name.
    row("index of a control that is no array", label + ", on-click: [show: Label1(0)]}\n",
        at + "3: control 'Label1': there is no control 'Label1(0)'");
    row("step names a missing screen", label + ", on-click: [open: nowhere]}\n", at + "3: control 'Label1': there is no screen 'nowhere'");
    // Label1 exists, so the name is found. What is refused is its kind, since this step needs a
    // frame.
    row("step on the wrong kind", label + ", on-click: [place: {frame: Label1, top: 0}]}\n",
        at + "3: control 'Label1': 'Label1' is a label, which this step cannot act on");
    // The mirror of the case above: the target is a proper frame, but the label that owns the
    // handler is of a kind that cannot use the step.
    row("scroll step on a label", frame + label + ", on-click: [scroll: {frame: Frame1, origin: 120}]}\n",
        at + "4: control 'Label1': a label has no use for the step 'scroll'");
    row("scroll origin out of range",
        frame + "  - {vscroll: VScroll1, box: [0, 0, 255, 900], on-change: [scroll: {frame: Frame1, origin: 99999}]}\n",
        at + "4: control 'VScroll1': 99999 is outside the allowed range -32767 to 32767");
    row("unknown step", label + ", on-click: [blink: Label1]}\n", at + "3: control 'Label1': unknown step 'blink'");
    row("navigate without a target", label + ", on-click: [navigate: {first: show}]}\n", at + "3: control 'Label1': 'to' is missing");
    row("misspelt step option", label + ", on-click: [navigate: {to: tila, frist: show}]}\n",
        at + "3: control 'Label1': unknown key 'frist' in the arguments of 'navigate'");
    row("place with a bare name", frame + label + ", on-click: [place: Frame1]}\n",
        at + "4: control 'Label1': the step 'place' is written as place: {frame, top}");
    row("close with an argument", label + ", on-click: [close: now]}\n",
        at + "3: control 'Label1': the step 'close' takes no arguments; write it alone");
    row("open with no screen", label + ", on-click: [open]}\n", at + "3: control 'Label1': the step 'open' needs its arguments");
    row("handler not a list", label + ", on-click: {open: tila}}\n", at + "3: control 'Label1': a handler is a list of steps");
    row("marking step on a kind it does not mark", label + ", on-click: [mark-tick: Label1]}\n",
        at + "3: control 'Label1': a label has no use for the step 'mark-tick'");
    // The check box may own this step but may not be its target. In the row before, the owner
    // itself was refused.
    row("marking step names what it cannot show", box + ", on-click: [mark-tick: Check1]}\n",
        at + "3: control 'Check1': 'Check1' is a check box, which this step cannot act on");
    row("marking step without its labels", "  - {dropdown: Combo1, box: [0, 0, 9, 9], entries: [\"а\"],"
                                           " on-click: [mark-list: {key: 1, right: Label1}]}\n",
        at + "3: control 'Combo1': 'wrong' is missing");
    // Steps that ask what their control cannot give.
    row("marking key beyond the list's entries",
        "  - {right: m1, box: [0, 600, 975, 255]}\n  - {wrong: pom1, box: [0, 600, 975, 255]}\n"
        "  - {dropdown: Combo1, box: [0, 0, 900, 300], entries: [\"а\", \"б\", \"в\"], on-click: [mark-list: {key: 9, right: m1, wrong: pom1}]}\n",
        at + "5: control 'Combo1': the key 9 is no entry of the list, which has 3 (counted from 0)");
    row("chosen groups for the choices of an array",
        "  - {label: Label1, caption: \"a\", box: [0, 600, 900, 300]}\n  - {label: Label2, caption: \"b\", box: [0, 900, 900, 300]}\n"
        "  - {label: Label3, caption: \"c\", box: [0, 1200, 900, 300]}\n"
        "  - {option: Option1, members: [{caption: \"так\", box: [0, 0, 900, 300]}, {caption: \"ні\", box: [900, 0, 900, 300]}],"
        " on-click: [show-chosen: [Label1, Label2, Label3]]}\n",
        at + "6: control 'Option1(0)': show-chosen gives 3 groups for the 2 choices of its control");
    // This screen exists, unlike 'nowhere' above. The fault lies in how it would be shown, and the
    // message says which step to use instead.
    row("opening a screen that replaces the page", label + ", on-click: [open: zmisttem]}\n",
        at + "3: control 'Label1': 'zmisttem' replaces the page rather than opening over it: navigate to it");
    row("misspelt marking option", "  - {dropdown: Combo1, box: [0, 0, 9, 9], entries: [\"а\"],"
                                   " on-click: [mark-list: {key: 0, right: m1, wrong: m1, hnt: m1}]}\n",
        at + "3: control 'Combo1': unknown key 'hnt' in the arguments of 'mark-list'");
    // YAML writes infinity as .inf, and it parses as a floating-point value. No typed answer could
    // be compared with it in a useful way, so it is refused as not being a number.
    row("marking key not finite", "  - {textbox: Text1, box: [0, 0, 9, 9], on-change: [mark-number: {key: .inf, right: m1, wrong: m1}]}\n",
        at + "3: control 'Text1': expected a number");

    // Texts.
    row("missing text", "  - {label: Label1, content: intro, box: [0, 0, 9, 9]}\n",
        at + "3: control 'Label1': there is no text 'intro' in content/texts/lin.yaml", "other: \"текст\"\n");
    // The text is really supplied, so the clash between the two properties is the fault and not a
    // missing text.
    row("caption and content text", "  - {label: Label1, caption: \"a\", content: intro, box: [0, 0, 900, 300]}\n",
        at + "3: control 'Label1': a label has either caption or a content text, not both", "intro: \"текст\"\n");
    row("entries and content text", "  - {dropdown: Combo1, entries: [\"а\"], content: intro, box: [0, 0, 900, 300]}\n",
        at + "3: control 'Combo1': a drop-down list has either entries or a content text, not both", "intro: [\"б\"]\n");
    // The only fault here that belongs to the texts file alone: the definition is good, but a text
    // that no control uses is reported at its own file and line.
    row("unused text", label + "}\n", "content/texts/lin.yaml:1: text 'intro' is used by no control", "intro: \"текст\"\n");
    row("invalid UTF-8 in a text", "  - {label: Label1, content: intro, box: [0, 0, 9, 9]}\n",
        "content/texts/lin.yaml:2: the line is not valid UTF-8", "other: \"a\"\nintro: \"\xd0\x28\"\n");

    // The file itself.
    file("window not a mapping", "window: x\ncontrols: []\n", at + "1: window: expected a window record");
    file("unknown key in the window", "window: {client: [10, 10], colour: \"#000000\"}\ncontrols: []\n",
         at + "1: window: unknown key 'colour' in a window record");
    file("client far past any display", "window: {client: [99999999, 10]}\ncontrols: []\n",
         at + "1: window: 99999999 is outside the allowed range 1 to 32767");
    file("unknown section", window + "controls: []\nscreens: []\n", at + "3: unknown key 'screens' in a screen definition");
    file("empty file", "", at + "1: the file is empty");
    file("only comments", "# nothing\n", at + "1: the file is empty");
    file("bare scalar", "vstup\n", at + "1: expected a screen definition");
    // These two bytes cannot occur in UTF-8 at all. The check covers the definition as well as its
    // texts.
    file("invalid UTF-8 in a caption", window + "controls:\n  - {label: Label1, caption: \"\xff\xfe\", box: [0, 0, 9, 9]}\n",
         at + "3: the line is not valid UTF-8");
    file("anchor and alias", window + "controls:\n  - {label: Label1, caption: &c \"a\", box: [0, 0, 9, 9]}\n"
                                      "  - {label: Label2, caption: *c, box: [0, 0, 9, 9]}\n",
         at + "3: anchors are not used in definitions");
    file("deep nesting", window + "controls: " + QByteArray(5000, '[') + QByteArray(5000, ']') + "\n",
         at + "2: nested deeper than 32 levels");
    // Nesting by indentation is limited by column, on its own: this entry is only one list deep
    // but starts 400 columns in, past the 160 allowed.
    file("deep block nesting", window + "controls:\n" + QByteArray(400, ' ') + "- x\n", at + "3: nested deeper than 160 columns");
    file("second document", window + "controls: []\n---\nwindow: {}\n", at + "4: a file holds one document");
    // The parser reads a comma at the start of a line as the start of one empty document after
    // another, without end.
    file("stray comma after a comment", "# notes\n,b: c\n", at + "2: a file holds one document");
    file("stray comma at the top", ",b: c\n", at + "1: a file holds one document");
    file("syntax error", window + "controls:\n  - {label: [unclosed\n", at + "4:");
}

// Loads the row's file and looks for the expected fault among those reported.
void TestDefinitions::faultsNameFileLineAndControl()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, texts);
    QFETCH(QString, fault);
    const LoadResult result = loadFile(file, texts);
    // A single fault is enough to withhold the model, so a caller never gets one that is partly
    // built.
    QVERIFY(!result.definition);
    // One match is enough, because some rows cause other faults as well: the row with 'hnt', for
    // example, also names a control m1 that its file does not have.
    const bool found = std::any_of(result.faults.begin(), result.faults.end(),
                                   [&](const QString &f) { return f.startsWith(fault); });
    // Both strings go into one arg call, which fills the two places in a single pass. In two
    // calls, a place marker inside the first string could be taken for the second one.
    QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(fault, result.faults.join('\n'))));
}

// Each bound of a number in a definition, at its last allowed value (which loads) and one past
// it (refused, naming the range): the screens' windows, boxes, tab order, scroll bars and lines.
void TestDefinitions::boundsAdmitTheirLastValueAndRefuseTheNext_data()
{
    // Each row carries two files that differ only in one number, so the difference in outcome can
    // come from nothing else.
    QTest::addColumn<QByteArray>("admitted"); // a whole file
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QString>("fault"); // how the fault ends, after its file, line and control
    // The record with the value put in for %1.
    const auto row = [&](const char *name, const char *record, const char *last, const char *next, const char *range) {
        const auto file = [&](const char *value) {
            QByteArray text = QByteArray(record).replace("%1", value);
            // A record that begins with the window is already a whole file. The others get the
            // usual window and the controls key in front.
            return text.startsWith("window:") ? text : window + "controls:\n" + text;
        };
        // The expected ending is put together from the refused value and the range. For the first
        // row it is "1000 is outside the allowed range 0 to 999".
        QTest::newRow(name) << file(last) << file(next)
                            << QStringLiteral("%1 is outside the allowed range %2").arg(QLatin1String(next), QLatin1String(range));
    };
    const char *button = "  - {button: Command1, caption: \"a\", box: [0, 0, 900, 300], tab: %1}\n";
    row("largest tab index", button, "999", "1000", "0 to 999");
    row("smallest tab index", button, "0", "-1", "0 to 999");
    row("widest line", "  - {line: Line1, ends: [0, 0, 900, 0], width: %1}\n", "8", "9", "1 to 8");
    row("thinnest line", "  - {line: Line1, ends: [0, 0, 900, 0], width: %1}\n", "1", "0", "1 to 8");
    row("largest scroll maximum", "  - {vscroll: VScroll1, box: [0, 0, 255, 900], max: %1}\n", "32767", "32768", "0 to 32767");
    row("smallest scroll change", "  - {vscroll: VScroll1, box: [0, 0, 255, 900], change: %1}\n", "1", "0", "1 to 32767");
    // The admitted box is far wider than its window of 5400 and still loads, as a box need only
    // show in part. A width of 0 is also within this range, but it is refused as an empty box by a
    // check of its own.
    row("widest box", "  - {label: Label1, caption: \"a\", box: [0, 0, %1, 300]}\n", "99999", "100000", "0 to 99999");
    // The two labels are defined so that the admitted file has no other fault. The refused value
    // is quoted as the file writes it, while the bounds are printed in the program's own form,
    // with a plus sign in the exponent.
    row("largest marking number", "  - {right: m1, box: [0, 600, 975, 255]}\n  - {wrong: pom1, box: [0, 600, 975, 255]}\n"
                                  "  - {textbox: Text1, box: [0, 0, 900, 300], on-change: [mark-number: {key: %1, right: m1, wrong: pom1}]}\n",
        "1e300", "1.1e300", "-1e+300 to 1e+300");
    // Begins with the window, so it is used as it stands. Its fault names the window and no
    // control, which is one reason why only the end of the message is compared.
    row("widest window", "window: {client: [%1, 4560]}\ncontrols:\n  - {label: Label1, caption: \"a\", box: [0, 0, 900, 300]}\n",
        "32767", "32768", "1 to 32767");
}

// Loads both files of the row: the first must give a model without faults, the second must give
// none.
void TestDefinitions::boundsAdmitTheirLastValueAndRefuseTheNext()
{
    QFETCH(QByteArray, admitted);
    QFETCH(QByteArray, refused);
    QFETCH(QString, fault);
    const QString at = QStringLiteral("screens/textbook/lin.yaml:");
    const LoadResult last = loadFile(admitted);
    // The admitted half matters as much as the refused one. A range that is too narrow, or a
    // record that is wrong in some other way, would also be refused and would look like a working
    // bound.
    QVERIFY2(last.faults.isEmpty(), qPrintable(last.faults.join('\n')));
    QVERIFY(last.definition);
    const LoadResult next = loadFile(refused);
    QVERIFY(!next.definition);
    QVERIFY2(!next.faults.isEmpty(), "one past the bound loads");
    // Compares the file at the start and the range at the end. The line and the control's name in
    // between differ from row to row and are left open.
    QVERIFY2(std::any_of(next.faults.begin(), next.faults.end(), [&](const QString &f) { return f.startsWith(at) && f.endsWith(fault); }),
             qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(fault, next.faults.join('\n'))));
}

// One fault for each cause, all of them, in the order of the file.
void TestDefinitions::allFaultsOfAFileAreReported()
{
    const LoadResult result = loadFile("window: {client: [10, 10], border: round}\n"
                                       "controls:\n"
                                       "  - {label: Label1, box: [0, 0, 1, 1], size: 3}\n"
                                       "  - {button: Command1, caption: \"x\", box: [0, 0, 1, 1], on-click: [navigate: nowhere]}\n"
                                       "  - {option: Option1, members: [{box: [0, 0, 1, 1]}], on-click: [show-chosen: [Label1(100000)]]}\n");
    const QString at = QStringLiteral("screens/textbook/lin.yaml:");
    QCOMPARE(result.faults, QStringList({
                                at + "1: window: 'round' is not one of: fixed-single, fixed-dialog, sizable",
                                at + "3: control 'Label1': unknown property 'size'",
                                at + "3: control 'Label1': a label needs caption or a content text",
                                at + "4: control 'Command1': there is no screen 'nowhere'",
                                at + "5: control 'Option1': index 100000 of 'Label1' is beyond the largest array index 63",
                            }));
}

// A definition no screen would read is a fault: a misspelt or capitalised name, a folder that
// is no family, the same screen in two families (the program reads the first).
void TestDefinitions::strayDefinitionFilesAreFaults()
{
    // The folder and what is in it are removed when this object goes out of scope, also when a
    // check below leaves the function early.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    // Six files for four faults: textbook/lin.yaml and tests/zz1.yaml are where they belong. Two
    // names differ only in case, so the test needs a file system that keeps them apart.
    for (const char *file : {"screens/textbook/lin.yaml", "screens/textbook/Lin.yaml", "screens/textbook/lins.yaml",
                             "screens/guided/lin.yaml", "screens/lin.yaml", "screens/tests/zz1.yaml"}) {
        // Makes the family folder if it is not there yet, since opening a file for writing does
        // not create its folder. It also succeeds when the folder exists already.
        QVERIFY(QDir().mkpath(QFileInfo(tree.filePath(QLatin1String(file))).path()));
        QFile f(tree.filePath(QLatin1String(file)));
        // The files stay empty, as only their paths are judged here. Each is closed when its QFile
        // goes out of scope at the end of the round.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(strayDefinitionFiles(tree.path()),
             (QStringList{
                 QStringLiteral("screens/lin.yaml:1: not in a family folder of screens (screens/textbook, screens/guided, screens/tests)"),
                 QStringLiteral("screens/textbook/Lin.yaml:1: 'Lin.yaml' is not the name of a screen (the screen is 'lin', in lower case)"),
                 QStringLiteral("screens/textbook/lins.yaml:1: 'lins.yaml' is not the name of a screen"),
                 QStringLiteral("screens/guided/lin.yaml:1: the screen 'lin' is defined in screens/textbook/lin.yaml as well, which is the one read"),
             }));
    // The aid's own tree has none.
    QCOMPARE(strayDefinitionFiles(QStringLiteral(AID_SOURCE_DIR)), QStringList());
}

// A definition and its texts saved by an editor that writes a byte-order mark and CR LF line
// ends read exactly as the plain files do: same model, same texts, no carriage return in a caption.
void TestDefinitions::byteOrderMarkAndWindowsLineEndsReadAlike()
{
    // The second caption runs over two lines within its quotes, and YAML folds that break into a
    // single space. With CR LF the carriage return has to vanish in the folding as well.
    const QByteArray yaml = window + "controls:\n"
                                     "  - {label: Label1, content: words, box: [0, 0, 900, 300]}\n"
                                     "  - label: Label2\n    caption: \"два\n      рядки\"\n    box: [0, 300, 900, 600]\n";
    // Here the break is an escape within the text, so it becomes a real line break in the caption
    // whatever line ends the file has.
    const QByteArray texts = "words: \"перший рядок\\nдругий\"\n";
    // Puts the three bytes of the UTF-8 mark in front and turns each line end into CR LF. The text
    // is taken by value because replace changes it in place, and the plain version is still
    // needed.
    const auto windows = [](QByteArray text) { return "\xEF\xBB\xBF" + text.replace("\n", "\r\n"); };
    const LoadResult plain = loadFile(yaml, texts), saved = loadFile(windows(yaml), windows(texts));
    QVERIFY2(plain.definition, qPrintable(plain.faults.join('\n')));
    QVERIFY2(saved.definition, qPrintable(saved.faults.join('\n')));
    QCOMPARE(dumpModel(*saved.definition), dumpModel(*plain.definition));
    QVERIFY(!dumpModel(*saved.definition).contains(QLatin1Char('\r')));
}

// Starts a core application without a window system, so this program runs where there is no
// display. A test that needs widgets cannot go in here. The include below is needed because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
