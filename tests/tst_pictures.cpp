/*
 * Renders small drawings to bytes in each picture format, decodes them again and compares pixels,
 * then feeds altered metafiles and faulty formulas to their readers to see them refused. A round
 * trip goes through rendered() and decoded(), where Metafile::read and play take the part that
 * QImageReader has for the other formats. Formula tests compare no stored images: they measure
 * painted ink with inkOf() and lean(), so they depend on where the ink lies and not on exact
 * pixels. Helpers that return a value stop the run with qFatal on failure, because QVERIFY returns
 * without a value and works only in void functions.
 */
#include "FormulaPicture.h"
#include "MetafilePlayer.h"
#include "PictureRenderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QtEndian>

// Every picture format the artwork tool writes reads back as the drawing it came from, and
// the metafile player turns away damaged files without reading out of bounds.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void renderedFormatsReadBack_data();
    void renderedFormatsReadBack();
    void fourBitBitmapKeepsEveryPixel();
    void damagedMetafilesAreRejected_data();
    void damagedMetafilesAreRejected();
    void everyTruncationOfAMetafileIsRejected();
    void formulaIsInkOnItsGround_data();
    void formulaIsInkOnItsGround();
    void scriptsStandAboveAndBelowTheBase_data();
    void scriptsStandAboveAndBelowTheBase();
    void lettersSlantAndDigitsStandUpright_data();
    void lettersSlantAndDigitsStandUpright();
    void faultyFormulasAreRejected_data();
    void faultyFormulasAreRejected();
};

namespace {

// The build has to define AID_SOURCE_DIR as a string literal, since it is joined to the rest of
// the path at compile time.
const QString artRoot = QStringLiteral(AID_SOURCE_DIR "/tests/fixtures/art");

QByteArray rendered(PictureFormat format)
{
    QString error;
    // The metafile's extent is in its own units, ten to a pixel of the others.
    const QSize size = format == PictureFormat::Metafile ? QSize(640, 480) : QSize(64, 48);
    const auto bytes = PictureRenderer::render(artRoot, {QStringLiteral("shapes.svg"), format, size, {}}, Qt::white, &error);
    if (!bytes)
        qFatal("%s", qPrintable(error));
    return *bytes;
}

// The result is RGB32 for all formats, so difference() can compare any two of them. A metafile has
// no pixels of its own and is played onto a white 64 by 48 canvas, which means its size matches by
// construction. Bytes that QImageReader can't read give a null image, which then fails a test's
// comparison of the size.
QImage decoded(const QByteArray &bytes, PictureFormat format)
{
    if (format != PictureFormat::Metafile) {
        // The buffer is handed over closed; QImageReader opens it for reading itself.
        QBuffer buffer;
        buffer.setData(bytes);
        return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
    }
    QString error;
    const auto metafile = Metafile::read(bytes, &error);
    if (!metafile)
        qFatal("%s", qPrintable(error));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile->play(painter, QRectF(0, 0, 64, 48));
    return image;
}

// Mean difference per channel, 0 to 255.
double difference(const QImage &a, const QImage &b)
{
    // The loops run over a's size and read b at the same places, so b must be at least as large.
    // In a 64 by 48 image, one channel of one pixel off by 255 adds 255 / 9216, about 0.03, to the
    // result.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The pixels darker than mid-grey.
QRect inkOf(const QImage &image, const QRect &within)
{
    // Starts as a null rectangle, which adds nothing when united with the first dark pixel. If no
    // pixel is dark it stays empty, and callers have to test for that. The area searched must lie
    // inside the image.
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Runs the painting directly, without PictureRenderer, so a formula can be given as text instead
// of a file in artRoot.
QImage paintedFormula(const QString &source)
{
    QString error;
    const auto painting = FormulaPicture::fromSource(source, &error);
    if (!painting)
        qFatal("%s", qPrintable(error));
    QImage image(80, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    (*painting)(painter, image.size());
    return image;
}

// How far the ink's top quarter lies right of its bottom quarter, in pixels: the lean of a glyph.
double lean(const QImage &image)
{
    const QRect ink = inkOf(image, image.rect());
    // A quarter of the ink's rows, but at least one, so that glyphs under four rows high still
    // have a band. With ink 12 rows high the band is 3: the top one covers the first three rows,
    // and the bottom one starts at bottom + 1 - 3 and covers the last three.
    const int band = std::max(1, ink.height() / 4);
    const auto centre = [&](int top) {
        double sum = 0, weight = 0;
        for (int y = top; y < top + band; ++y)
            for (int x = ink.left(); x <= ink.right(); ++x) {
                // Weighting by darkness lets the grey pixels of smoothed edges count in part:
                // white weighs 0, a grey of 55 weighs 200. The centre therefore resolves fractions
                // of a pixel, which small glyphs need.
                const double dark = 255 - qGray(image.pixel(x, y));
                sum += dark * x;
                weight += dark;
            }
        // Without any ink this is 0 / 0, a NaN, and the comparisons made with the lean then come
        // out false.
        return sum / weight;
    };
    return centre(ink.top()) - centre(ink.bottom() + 1 - band);
}

// Reads a little-endian 16-bit word; both bytes must exist. The casts matter where char is signed:
// 0xD7 would widen to a negative number and its set upper bits would swamp the high byte. With
// them, D7 CD gives 0xCDD7.
quint16 word(const QByteArray &bytes, int at) { return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8); }

} // namespace

void TestPictures::renderedFormatsReadBack_data()
{
    // The format travels as an int and is cast back in the test, so the enum itself need not be a
    // column type.
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("tolerance"); // the 16 colours of a 4-bit bitmap are coarse
    QTest::newRow("baseline JPEG") << int(PictureFormat::Jpeg) << 6.0;
    QTest::newRow("progressive JPEG") << int(PictureFormat::ProgressiveJpeg) << 6.0;
    // The reference is a 24-bit bitmap too, so this row compares two renderings of the same kind
    // and can be nearly exact.
    QTest::newRow("24-bit BMP") << int(PictureFormat::Bmp24) << 0.5;
    QTest::newRow("4-bit BMP") << int(PictureFormat::Bmp4) << 30.0;
    QTest::newRow("placeable metafile") << int(PictureFormat::Metafile) << 8.0;
}

void TestPictures::renderedFormatsReadBack()
{
    QFETCH(int, format);
    QFETCH(double, tolerance);
    const auto kind = PictureFormat(format);
    const QByteArray bytes = rendered(kind);
    // A decoder accepts any kind of its format, for instance a baseline JPEG where a progressive
    // one was asked for. The pixels alone would not show the mix-up, so the bytes are checked
    // first.
    switch (kind) {
    case PictureFormat::Jpeg:
    case PictureFormat::ProgressiveJpeg:
        // Start of frame: 0xC0 for baseline, 0xC2 for progressive.
        QCOMPARE(bytes.contains(QByteArray("\xFF\xC2", 2)), kind == PictureFormat::ProgressiveJpeg);
        // Searching the whole file works because JPEG never lets 0xFF be followed by 0xC0 or 0xC2
        // inside compressed pixel data: a literal 0xFF there is followed by 0x00.
        QCOMPARE(bytes.contains(QByteArray("\xFF\xC0", 2)), kind == PictureFormat::Jpeg);
        break;
    case PictureFormat::Bmp24:
    case PictureFormat::Bmp4:
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // The bit depth stands 14 bytes into the info header, which follows the 14-byte file
        // header: 14 + 14 = 28.
        QCOMPARE(int(word(bytes, 28)), kind == PictureFormat::Bmp24 ? 24 : 4);
        break;
    case PictureFormat::Metafile:
        // The high word is widened to quint32 before the shift, since 0x9AC6 shifted by 16 does
        // not fit a signed int.
        QCOMPARE(word(bytes, 0) | (quint32(word(bytes, 2)) << 16), 0x9AC6CDD7u);
        break;
    }
    const QImage image = decoded(bytes, kind);
    QCOMPARE(image.size(), QSize(64, 48));
    // The reference comes from the same renderer, so this comparison finds what a format loses or
    // changes, not a mistake in the drawing that all formats share.
    const QImage reference = decoded(rendered(PictureFormat::Bmp24), PictureFormat::Bmp24);
    const double off = difference(image, reference);
    QVERIFY2(off <= tolerance, qPrintable(QString::number(off)));
}

// Colours are compared exactly, since each pixel of the drawing is already a palette colour. The
// odd width tests the packing: 17 pixels at two to a byte leave the last one alone in half a byte,
// before the row is padded to a multiple of four bytes.
void TestPictures::fourBitBitmapKeepsEveryPixel()
{
    // palette.svg: the sixteen colours of the 4-bit palette, one to a pixel, in an odd width.
    const QStringList colours{"#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080", "#C0C0C0",
                              "#808080", "#FF0000", "#00FF00", "#FFFF00", "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF"};
    QString error;
    const auto bytes =
        PictureRenderer::render(artRoot, {QStringLiteral("palette.svg"), PictureFormat::Bmp4, QSize(17, 2), {}}, Qt::white, &error);
    QVERIFY2(bytes, qPrintable(error));
    QCOMPARE(int(word(*bytes, 28)), 4);
    const QImage image = decoded(*bytes, PictureFormat::Bmp4);
    QCOMPARE(image.size(), QSize(17, 2));
    // The upper row runs through the palette forwards and the lower one backwards. Column 16 wraps
    // round to index 0, so it expects black above and white below.
    for (int x = 0; x < 17; ++x) {
        QCOMPARE(QColor(image.pixel(x, 0)), QColor(colours[x % 16]));
        QCOMPARE(QColor(image.pixel(x, 1)), QColor(colours[15 - x % 16]));
    }
}

void TestPictures::damagedMetafilesAreRejected_data()
{
    const QByteArray good = rendered(PictureFormat::Metafile);
    QTest::addColumn<QByteArray>("bytes");
    // Works on a copy and replaces as many bytes as it inserts, so the file's length and all later
    // offsets stay the same and only the patched field is wrong.
    const auto patched = [&](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };
    // The 22-byte placeable header and the 18-byte metafile header come first, which puts the
    // first record at offset 40.
    const int firstRecord = 22 + 18;
    QTest::newRow("empty") << QByteArray();
    // The length is given because a literal of zero bytes would otherwise be taken for an empty
    // string.
    QTest::newRow("wrong key") << patched(0, QByteArray("\0\0\0\0", 4));
    QTest::newRow("wrong checksum") << patched(20, QByteArray("\x01\x02", 2));
    // The size is counted in 16-bit words, low word first: 65535 words would be 131070 bytes.
    QTest::newRow("header claims more than the file holds") << patched(22 + 6, QByteArray("\xFF\xFF\x00\x00", 4));
    QTest::newRow("record larger than the file") << patched(firstRecord, QByteArray("\xFF\xFF\x00\x00", 4));
    // A reader that steps on by the record's size would stay on this record for ever.
    QTest::newRow("record of size zero") << patched(firstRecord, QByteArray("\0\0\0\0", 4));
    // A polygon whose point count runs past its record.
    QByteArray polygon = good;
    const int at = polygon.indexOf(QByteArray("\x24\x03", 2));
    // If the pattern were not found, at would be -1 and the patch below would land at offset 1,
    // inside the key. The row would then be refused for the wrong reason.
    QVERIFY(at > 0);
    polygon.replace(at + 2, 2, QByteArray("\xFF\x7F", 2));
    QTest::newRow("polygon with too many points") << polygon;
    // Selecting an object that was never created.
    QByteArray select = good;
    const int sel = select.indexOf(QByteArray("\x2D\x01", 2));
    QVERIFY(sel > 0);
    select.replace(sel + 2, 2, QByteArray("\x09\x00", 2));
    QTest::newRow("select of a missing object") << select;
    // The header counts three object slots, numbered 0 to 2.
    QCOMPARE(word(good, 22 + 10), quint16(3));
    // The first index past the end, which catches a bound tested with > instead of >=. It
    // overwrites the 9 already put into the copy.
    QTest::newRow("select of slot 3 of three") << QByteArray(select).replace(sel + 2, 2, QByteArray("\x03\x00", 2));
    // The end-of-file record (three words: size 3, function 0) is the last record; without it,
    // or with another record in its place, the records just stop.
    QCOMPARE(good.right(6), QByteArray("\x03\x00\x00\x00\x00\x00", 6));
    const quint32 words = word(good, 22 + 6) | (quint32(word(good, 22 + 8)) << 16);
    const auto wordCount = [](quint32 n) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(n, bytes.data());
        return bytes;
    };
    // Six bytes are three words, so the header's count is lowered by three as well. Otherwise the
    // file would be refused for its size and the missing end record would go untested.
    QTest::newRow("no end-of-file record") << QByteArray(good).chopped(6).replace(22 + 6, 4, wordCount(words - 3));
    // Only the last record's function word changes; its size of three words stays, so the lengths
    // still add up.
    QTest::newRow("another record in place of the end") << patched(good.size() - 2, QByteArray("\x02\x01", 2));
}

void TestPictures::damagedMetafilesAreRejected()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!Metafile::read(bytes, &error));
    QVERIFY(!error.isEmpty());
}

void TestPictures::everyTruncationOfAMetafileIsRejected()
{
    const QByteArray good = rendered(PictureFormat::Metafile);
    QString error;
    // The whole file must be accepted first, or the refusals below would prove nothing about the
    // cuts.
    QVERIFY(Metafile::read(good, &error));
    // Metafiles are made of 16-bit words, so the cuts go word by word, from an empty file to one
    // that lacks just its last word.
    for (int length = 0; length < good.size(); length += 2)
        QVERIFY2(!Metafile::read(good.left(length), &error), qPrintable(QString::number(length)));
}

void TestPictures::formulaIsInkOnItsGround_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("inkTop");    // the ink reaches at least this high (share of the height) ...
    QTest::addColumn<double>("inkBottom"); // ... and this low
    // At 45 rows these shares ask for ink at row 11 or higher (11.25) and at row 34 or lower
    // (33.75), so a formula drawn too small or off centre fails.
    QTest::newRow("fraction") << "fraction.formula" << QSize(104, 45) << 0.25 << 0.75;
    QTest::newRow("vector") << "vector.formula" << QSize(14, 19) << 0.25 << 0.7;
}

void TestPictures::formulaIsInkOnItsGround()
{
    QFETCH(QString, source);
    QFETCH(QSize, pixels);
    QFETCH(double, inkTop);
    QFETCH(double, inkBottom);
    // A colour other than white shows that the ground passed to render() is the one painted. Its
    // grey value is 245, far above the limit of 100 used for ink below.
    const QColor ground(0xFF, 0xFF, 0xC0);
    QString error;
    const auto bytes = PictureRenderer::render(artRoot, {source, PictureFormat::Bmp24, pixels, {}}, ground, &error);
    QVERIFY2(bytes, qPrintable(error));
    const QImage image = decoded(*bytes, PictureFormat::Bmp24);
    QCOMPARE(image.size(), pixels);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // Ink in the outermost row or column would suggest a formula cut off by the picture's edge, so
    // one pixel must stay free on each side. That also leaves the corner pixel to the ground.
    QVERIFY2(image.rect().adjusted(1, 1, -1, -1).contains(ink), "the ink touches the edge");
    QCOMPARE(QColor(image.pixel(0, 0)), ground);
    QVERIFY(ink.top() <= inkTop * pixels.height());
    QVERIFY(ink.bottom() >= inkBottom * pixels.height());
}

void TestPictures::scriptsStandAboveAndBelowTheBase_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("raised");
    QTest::newRow("superscript") << "x^2" << true;
    QTest::newRow("subscript") << "x_0" << false;
    QTest::newRow("superscript of a digit") << "10^3" << true;
}

void TestPictures::scriptsStandAboveAndBelowTheBase()
{
    QFETCH(QString, source);
    QFETCH(bool, raised);
    const QImage image = paintedFormula(source);
    const QRect ink = inkOf(image, image.rect());
    // The script is the right end of the ink, the base its left end.
    const QRect base = inkOf(image, QRect(ink.left(), 0, ink.width() / 4, image.height()));
    // Narrow slices keep base and script apart where they meet. With ink 20 pixels wide, the base
    // is sought in the first 5 columns and the script in the last 5, from right - 4 to right. For
    // 10^3 the base is thus the digit 1.
    const QRect script = inkOf(image, QRect(ink.right() - ink.width() / 5, 0, ink.width() / 5 + 1, image.height()));
    QVERIFY(!base.isEmpty() && !script.isEmpty());
    // A superscript's ink lies above the base's middle and reaches over its top; a subscript's
    // reaches below the base's bottom.
    const QString where = QStringLiteral("script %1 to %2, base %3 to %4")
                              .arg(script.top()).arg(script.bottom()).arg(base.top()).arg(base.bottom());
    // Rows count downwards, so above means a smaller number. With a base from 20 to 31 the middle
    // is 25.5: a superscript must end by row 25 and begin by row 19.
    if (raised)
        QVERIFY2(script.bottom() < (base.top() + base.bottom()) / 2.0 && script.top() < base.top(), qPrintable(where));
    else
        QVERIFY2(script.bottom() > base.bottom() && script.top() > base.top(), qPrintable(where));
}

void TestPictures::lettersSlantAndDigitsStandUpright_data()
{
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QString>("source"); // the formula that draws it
    QTest::addColumn<bool>("italic");
    QTest::newRow("letter I") << "I" << "I" << true;
    QTest::newRow("letter l") << "l" << "l" << true;
    QTest::newRow("letter F") << "F" << "F" << true;
    QTest::newRow("Greek letter λ") << "λ" << "λ" << true;
    QTest::newRow("Cyrillic letter of a quantity, Ф") << "Ф" << "Ф" << true;
    QTest::newRow("unit set as text, м") << "м" << "\\text{м}" << false;
    QTest::newRow("unit set as text, l") << "l" << "\\text{l}" << false;
    QTest::newRow("digit 0") << "0" << "0" << false;
    QTest::newRow("digit 1") << "1" << "1" << false;
    QTest::newRow("digit 8") << "8" << "8" << false;
}

// Compares leans instead of pixels, so it doesn't matter where in the image the formula puts its
// glyph.
void TestPictures::lettersSlantAndDigitsStandUpright()
{
    QFETCH(QString, glyph);
    QFETCH(QString, source);
    QFETCH(bool, italic);
    // The same glyph drawn plainly in the formula face, upright and italic, at the formula's size.
    const auto drawn = [&](bool slanted) {
        QImage image(80, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(18);
        font.setItalic(slanted);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(30, 32), glyph);
        return image;
    };
    const double formula = lean(paintedFormula(source)), upright = lean(drawn(false)), slanted = lean(drawn(true));
    // The two references must differ clearly before they can decide anything. If the face had no
    // slanted form here, both would lean alike and the nearer one would be chance.
    QVERIFY2(slanted - upright > 1.0, qPrintable(QStringLiteral("%1 against %2").arg(slanted).arg(upright)));
    const double expected = italic ? slanted : upright, other = italic ? upright : slanted;
    // The formula has to be nearer to the expected lean than to the other. With upright 0.2,
    // italic 3.0 and a formula at 2.7, the distances are 0.3 and 2.5, so it counts as italic.
    QVERIFY2(std::abs(formula - expected) < std::abs(formula - other),
             qPrintable(QStringLiteral("leans %1; upright %2, italic %3").arg(formula).arg(upright).arg(slanted)));
}

void TestPictures::faultyFormulasAreRejected_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("fraction without denominator") << "\\frac{a}";
    QTest::newRow("superscript of nothing") << "^2";
    QTest::newRow("superscript at the end") << "x^";
    QTest::newRow("unclosed group") << "{a + b";
    QTest::newRow("unopened group") << "a + b}";
    QTest::newRow("unknown command") << "\\root{x}";
    // A source that holds no formula is an error too, not an empty picture.
    QTest::newRow("only a comment") << "# nothing here\n";
}

void TestPictures::faultyFormulasAreRejected()
{
    QFETCH(QString, source);
    QString error;
    QVERIFY(!FormulaPicture::fromSource(source, &error));
    QVERIFY(!error.isEmpty());
}

// Creates the application object before any slot runs, which drawing text with QPainter needs.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
