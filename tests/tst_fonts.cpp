#include "Appearance.h"
#include "DefinitionSource.h"
#include "FontFaces.h"
#include "ScreenExtensions.h"
#include "StartUp.h"
#include "Twips.h"
#include "definition/CompiledModel.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Prepared before the application as the aid prepares them, the bundled faces are the only
// fonts Qt knows, every face of the screens finds its own, and text draws exactly as it does
// when the faces are loaded into a Qt that also scanned a font folder in the usual way. That
// folder holds the bundled faces alone, whatever fonts the machine has installed, so the
// verdict is the same on every machine.
class TestFonts : public QObject
{
    Q_OBJECT
public:
private slots:
    void theTitleFindsItsFacesFirst();
    void onlyTheBundledFacesAreKnown();
    void everyFaceFindsItsOwn_data();
    void everyFaceFindsItsOwn();
    void textDrawsAsWithTheLoadedFaces();
    void nothingIsWritten();

public:
    QString home; // where the user's files would go; it must stay empty
};

namespace {

// Lines in each face, upright and sloped, thin and bold, at sizes the screens use.
QImage sample()
{
    QImage image(900, 1800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 0;
    for (FontFace face : {FontFace::MsSansSerif, FontFace::Arial, FontFace::TimesNewRoman, FontFace::MonotypeCorsiva})
        for (double points : {8.25, 12.0, 13.5, 36.0})
            for (int style = 0; style < 4; ++style) {
                const QFont font = FontFaces::font(FontSpec{face, points, bool(style & 1), bool(style & 2)});
                painter.setFont(font);
                y += QFontMetrics(font).height();
                painter.drawText(4, y, QStringLiteral("Фізика ґ є ї і ’ – 7,8 г/см³ ρ = m/V Ag"));
            }
    return image;
}

} // namespace

// The faces registered before the title screen's first paint are those it draws with: each of
// its texts finds then the very face it finds once every face is registered.
void TestFonts::theTitleFindsItsFacesFirst()
{
    QVERIFY(installAppearance(*qApp)); // as the aid starts: the other faces come after the first paint
    if (QGuiApplication::platformName() != QLatin1String("windows")) // which lists its own faces too
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
    EmbeddedDefinitions source;
    QString error;
    const auto title = CompiledModel::read(source.compiled(ScreenId::vstup).value(), aidVocabulary(), &error);
    QVERIFY2(title, qPrintable(error));
    std::vector<FontSpec> specs;
    forEachControl(title->controls, [&specs](const ControlRecord &record) {
        if (!record.caption.isEmpty())
            specs.push_back(record.font);
    });
    QVERIFY(!specs.empty());
    // The faces as Qt finds them, asked for by family, not through the aid (which would register
    // the rest for a face outside the first).
    const auto found = [&specs] {
        QStringList faces;
        for (const FontSpec &wanted : specs) {
            QFont font(wanted.face == FontFace::MonotypeCorsiva ? QStringLiteral("Z003") : QStringLiteral("Liberation Sans"));
            font.setPixelSize(Twips::pointsToPixels(wanted.points));
            font.setBold(wanted.bold);
            font.setItalic(wanted.italic);
            const QFontInfo info(font);
            faces << QStringLiteral("%1 %2 %3 %4").arg(info.family(), info.styleName()).arg(info.bold()).arg(info.italic());
        }
        return faces;
    };
    const QStringList first = found();
    QVERIFY(FontFaces::installRest());
    QCOMPARE(first, found());
}

void TestFonts::onlyTheBundledFacesAreKnown()
{
    QVERIFY(installAppearance(*qApp));
    QVERIFY(FontFaces::installRest()); // as after the title screen's first paint
    QStringList families = QFontDatabase::families();
    for (const char *generic : {"Sans Serif", "Serif", "Monospace"}) // Qt's own names, always there
        families.removeAll(QLatin1String(generic));
    families.sort();
    const QStringList bundled{"Liberation Sans", "Liberation Serif", "Z003"};
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        // Windows lists its own faces beside them; the aid asks for the bundled ones by name.
        for (const QString &family : bundled)
            QVERIFY2(families.contains(family), qPrintable(family));
        return;
    }
    QCOMPARE(families, bundled);
}

void TestFonts::everyFaceFindsItsOwn_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");
    const struct {
        const char *named;
        FontFace face;
        const char *family;
    } faces[] = {{"MS Sans Serif", FontFace::MsSansSerif, "Liberation Sans"},
                 {"Arial", FontFace::Arial, "Liberation Sans"},
                 {"Times New Roman", FontFace::TimesNewRoman, "Liberation Serif"},
                 {"Monotype Corsiva", FontFace::MonotypeCorsiva, "Z003"}};
    for (const auto &[named, face, family] : faces)
        for (int style = 0; style < 4; ++style)
            QTest::addRow("%s%s%s", named, style & 1 ? " bold" : "", style & 2 ? " italic" : "")
                << int(face) << bool(style & 1) << bool(style & 2) << QString::fromLatin1(family);
}

void TestFonts::everyFaceFindsItsOwn()
{
    QFETCH(int, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    const QFontInfo info(FontFaces::font(FontSpec{FontFace(face), 12, bold, italic}));
    QCOMPARE(info.family(), family);
    if (family != QLatin1String("Z003")) { // one face, made bold and upright by Qt
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }
}

void TestFonts::textDrawsAsWithTheLoadedFaces()
{
    QTemporaryDir dir;
    // A font configuration with the system's rules and one folder, which holds copies of the
    // bundled faces: the comparison scans them as a Qt on an ordinary desktop scans its fonts.
    const QString faces = dir.filePath(QStringLiteral("faces")), home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(faces) && QDir().mkpath(home));
    QDirIterator bundled(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    int copied = 0;
    while (bundled.hasNext()) {
        const QString face = bundled.next();
        QVERIFY(QFile::copy(face, QDir(faces).filePath(QFileInfo(face).fileName())));
        ++copied;
    }
    QCOMPARE(copied, 9); // Liberation Sans and Serif in four styles each, and Z003
    QFile configuration(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                       "<fontconfig>\n  <cachedir>%1</cachedir>\n"
                                       "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                                       "  <reset-dirs/>\n  <dir>%2</dir>\n</fontconfig>\n")
                            .arg(dir.filePath(QStringLiteral("cache")).toHtmlEscaped(), faces.toHtmlEscaped())
                            .toUtf8());
    configuration.close();
    const QString loaded = dir.filePath(QStringLiteral("loaded.png"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration.fileName());
    for (const char *place : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.insert(QString::fromLatin1(place), home);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--draw-with-loaded-faces"), loaded});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(installAppearance(*qApp));
    const QImage drawn = sample();
    const QImage expected(loaded);
    QCOMPARE(expected.size(), drawn.size());
    QVERIFY(expected.convertToFormat(QImage::Format_RGB32) == drawn);
}

void TestFonts::nothingIsWritten()
{
    QVERIFY(installAppearance(*qApp));
    sample();
    QVERIFY(QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--draw-with-loaded-faces") {
        // Not prepared: the faces are loaded into Qt beside the fonts of the configuration's folder.
        QApplication application(argc, argv);
        if (!installAppearance(application))
            return 1;
        return sample().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    QTemporaryDir home; // the aid writes nothing: no cache, no configuration
    for (const char *place : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(place, QFile::encodeName(home.path()));
    prepareFonts();
    QApplication application(argc, argv);
    TestFonts test;
    test.home = home.path();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
