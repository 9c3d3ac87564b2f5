// Writes the seed metafiles of the metafile target into the folder named on the command line,
// with the artwork tool's own writer: an empty drawing, filled shapes, and dashed and wide pens.
#include "MetafileWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

bool write(const QDir &folder, const char *name, const QSize &extent, const std::function<void(QPainter &)> &paint)
{
    MetafileWriter metafile(extent);
    QPainter painter(&metafile);
    paint(painter);
    painter.end();
    QFile file(folder.filePath(QString::fromLatin1(name)));
    const QByteArray bytes = metafile.bytes();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = write(folder, "empty.wmf", {100, 100}, [](QPainter &) {});
    ok = write(folder, "shapes.wmf", {640, 480}, [](QPainter &p) {
             p.setPen(QPen(Qt::black, 4));
             p.setBrush(QColor(0x40, 0x80, 0xC0));
             p.drawPolygon(QPolygon({{40, 40}, {300, 60}, {200, 300}}));
             p.setBrush(QColor(0xC0, 0x40, 0x40));
             p.drawEllipse(QRect(320, 200, 240, 160));
             p.drawPolyline(QPolygon({{20, 440}, {200, 380}, {400, 460}, {620, 400}}));
         }) && ok;
    ok = write(folder, "dashes.wmf", {400, 300}, [](QPainter &p) {
             p.setPen(QPen(Qt::darkGray, 2, Qt::DashLine));
             p.drawLine(10, 150, 390, 150);
             p.setPen(QPen(Qt::red, 12));
             p.drawLine(200, 10, 200, 290);
         }) && ok;
    return ok ? 0 : 1;
}
