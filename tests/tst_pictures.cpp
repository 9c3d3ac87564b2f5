#include "MetafilePlayer.h"
#include "PictureRenderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

// Every picture format the artwork tool writes reads back as the drawing it came from, and
// the metafile player turns away damaged files without reading out of bounds.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void renderedFormatsReadBack_data();
    void renderedFormatsReadBack();
    void damagedMetafilesAreRejected_data();
    void damagedMetafilesAreRejected();
    void everyTruncationOfAMetafileIsRejected();
};

namespace {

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

QImage decoded(const QByteArray &bytes, PictureFormat format)
{
    if (format != PictureFormat::Metafile) {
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
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

quint16 word(const QByteArray &bytes, int at) { return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8); }

} // namespace

void TestPictures::renderedFormatsReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("tolerance"); // the 16 colours of a 4-bit bitmap are coarse
    QTest::newRow("baseline JPEG") << int(PictureFormat::Jpeg) << 6.0;
    QTest::newRow("progressive JPEG") << int(PictureFormat::ProgressiveJpeg) << 6.0;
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
    switch (kind) {
    case PictureFormat::Jpeg:
    case PictureFormat::ProgressiveJpeg:
        // Start of frame: 0xC0 for baseline, 0xC2 for progressive.
        QCOMPARE(bytes.contains(QByteArray("\xFF\xC2", 2)), kind == PictureFormat::ProgressiveJpeg);
        QCOMPARE(bytes.contains(QByteArray("\xFF\xC0", 2)), kind == PictureFormat::Jpeg);
        break;
    case PictureFormat::Bmp24:
    case PictureFormat::Bmp4:
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(word(bytes, 28)), kind == PictureFormat::Bmp24 ? 24 : 4);
        break;
    case PictureFormat::Metafile:
        QCOMPARE(word(bytes, 0) | (quint32(word(bytes, 2)) << 16), 0x9AC6CDD7u);
        break;
    }
    const QImage image = decoded(bytes, kind);
    QCOMPARE(image.size(), QSize(64, 48));
    const QImage reference = decoded(rendered(PictureFormat::Bmp24), PictureFormat::Bmp24);
    const double off = difference(image, reference);
    QVERIFY2(off <= tolerance, qPrintable(QString::number(off)));
}

void TestPictures::damagedMetafilesAreRejected_data()
{
    const QByteArray good = rendered(PictureFormat::Metafile);
    QTest::addColumn<QByteArray>("bytes");
    const auto patched = [&](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };
    const int firstRecord = 22 + 18;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong key") << patched(0, QByteArray("\0\0\0\0", 4));
    QTest::newRow("wrong checksum") << patched(20, QByteArray("\x01\x02", 2));
    QTest::newRow("header claims more than the file holds") << patched(22 + 6, QByteArray("\xFF\xFF\x00\x00", 4));
    QTest::newRow("record larger than the file") << patched(firstRecord, QByteArray("\xFF\xFF\x00\x00", 4));
    QTest::newRow("record of size zero") << patched(firstRecord, QByteArray("\0\0\0\0", 4));
    // A polygon whose point count runs past its record.
    QByteArray polygon = good;
    const int at = polygon.indexOf(QByteArray("\x24\x03", 2));
    QVERIFY(at > 0);
    polygon.replace(at + 2, 2, QByteArray("\xFF\x7F", 2));
    QTest::newRow("polygon with too many points") << polygon;
    // Selecting an object that was never created.
    QByteArray select = good;
    const int sel = select.indexOf(QByteArray("\x2D\x01", 2));
    QVERIFY(sel > 0);
    select.replace(sel + 2, 2, QByteArray("\x09\x00", 2));
    QTest::newRow("select of a missing object") << select;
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
    QVERIFY(Metafile::read(good, &error));
    for (int length = 0; length < good.size(); length += 2)
        QVERIFY2(!Metafile::read(good.left(length), &error), qPrintable(QString::number(length)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
