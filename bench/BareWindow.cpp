// The floor of the start-up benchmark: a bare Qt window that decodes the title picture (the
// file given) and paints it at its own size (1024 x 768), a program of its own with nothing of
// the aid linked in.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget
{
public:
    explicit BareWindow(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QBuffer buffer;
        buffer.setData(file.readAll()); // the aid reads its picture from memory too
        m_picture = QPixmap::fromImage(QImageReader(&buffer).read());
        setFixedSize(m_picture.size());
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.show();
    return application.exec();
}
