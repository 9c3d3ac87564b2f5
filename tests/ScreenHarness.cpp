#include "ScreenHarness.h"
#include "ScreenExtensions.h"

#include "Appearance.h"
#include "HandlerContext.h"
#include "ScreenFailure.h"
#include "controls/ScrollBarControl.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QImageWriter>
#include <QApplication>
#include <QTest>

void FixtureDefinitions::define(ScreenId id, const QByteArray &yaml, const QByteArray &texts)
{
    const QString name = ScreenCatalog::name(id);
    m_defined.insert(ScreenCatalog::slot(id),
                     DefinitionText{QStringLiteral("fixtures/%1.yaml").arg(name), yaml,
                                    texts.isEmpty() ? QString() : QStringLiteral("fixtures/%1-texts.yaml").arg(name),
                                    texts});
}

std::optional<DefinitionText> FixtureDefinitions::definition(ScreenId id) const
{
    const std::size_t slot = ScreenCatalog::slot(id);
    if (m_withheld.contains(slot))
        return std::nullopt;
    if (m_defined.contains(slot))
        return m_defined.value(slot);
    return m_embedded.definition(id);
}

std::optional<QByteArray> FixtureDefinitions::picture(const QString &resourcePath) const
{
    if (auto embedded = m_embedded.picture(resourcePath))
        return embedded;
    // Every fixture picture is a grey bitmap of 8 x 8 pixels, which fixtures declare.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

ScreenHarness::ScreenHarness()
{
    static const bool appearance = installAppearance(*qApp);
    Q_ASSERT(appearance);
    // `record` keeps what the event of the control whose handler ran reported.
    vocabulary.add({QStringLiteral("record"), anyKind, {}, [this](HandlerContext &context, const Step &) {
                        events.push_back({context.control.ref().text(), context.value, context.text});
                    }});
    registry = std::make_unique<ScreenRegistry>(definitions, vocabulary);
    registry->setFailureReport([this](const QString &message) { failures << message; });
    QObject::connect(registry.get(), &ScreenRegistry::noScreenVisible, [this] { ++endings; });
}

ScreenWindow *ScreenHarness::show(ScreenId id)
{
    registry->showScreen(id);
    ScreenWindow *window = registry->instance(id);
    window->activateWindow();
    QTest::qWait(0);
    return window;
}

QWidget *ScreenHarness::control(ScreenId id, const QString &name, int index) const
{
    ScreenWindow *window = screen(id);
    return window ? window->control(name, index) : nullptr;
}

QStringList ScreenHarness::visibleScreens() const
{
    QStringList names;
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (registry->isVisible(info.id))
            names << QString::fromLatin1(info.name);
    return names;
}

void ScreenHarness::clickAt(ScreenId id, const QPoint &point)
{
    ScreenWindow *window = screen(id);
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

QPoint ScreenHarness::centreInWindow(ScreenId id, const QString &name, int index) const
{
    QWidget *widget = control(id, name, index);
    return widget->mapTo(screen(id), widget->rect().center());
}

void ScreenHarness::click(ScreenId id, const QString &name, int index, std::optional<QPoint> offset)
{
    QWidget *widget = control(id, name, index);
    const QPoint local = offset.value_or(widget->rect().center());
    clickAt(id, widget->mapTo(screen(id), local));
}

void ScreenHarness::clickScrollArrow(ScreenId id, bool down)
{
    QWidget *bar = screen(id)->pageScrollBar();
    const QPoint local(bar->width() / 2, down ? bar->height() - 4 : 4);
    clickAt(id, bar->mapTo(screen(id), local));
}

void ScreenHarness::chooseEntry(ScreenId id, const QString &name, int entry)
{
    auto *combo = qobject_cast<QComboBox *>(control(id, name));
    click(id, name, -1, QPoint(8, combo->height() / 2));
    while (combo->currentIndex() < entry)
        QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    while (combo->currentIndex() > entry)
        QTest::keyClick(combo->lineEdit(), Qt::Key_Up);
}

void ScreenHarness::type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        const bool ascii = c.unicode() < 0x80 && c.isPrint();
        const Qt::Key code = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, code, QString(c), Qt::NoModifier);
    }
}

void ScreenHarness::key(ScreenId id, int key)
{
    QWidget *focus = screen(id)->focusWidget();
    QTest::keyClick(focus ? focus : screen(id), Qt::Key(key));
}
