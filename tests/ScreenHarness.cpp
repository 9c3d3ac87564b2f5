#include "ScreenHarness.h"
#include "MemoryUse.h"
#include "Twips.h"
#include "ScreenExtensions.h"

#include "Appearance.h"
#include "HandlerContext.h"
#include "ScreenFailure.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/ScrollBarControl.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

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

std::optional<QByteArray> FixtureDefinitions::compiled(ScreenId id) const
{
    const std::size_t slot = ScreenCatalog::slot(id);
    if (m_withheld.contains(slot) || m_defined.contains(slot))
        return std::nullopt; // a fixture is read from its text
    return m_embedded.compiled(id);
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

namespace {

// Records a failure of the running test function. The helpers check what they are given and
// fail this way rather than act on a screen or control that is not there, so that one failure
// never crashes the test binary; the callers stop once QTest::currentTestFailed() says so.
bool failed(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}

QString nameOf(ScreenId id) { return ScreenCatalog::name(id); }

} // namespace

ScreenHarness::ScreenHarness()
{
    static const bool appearance = installAppearance(*qApp);
    Q_ASSERT(appearance);
    // A run of a test may lay the windows out smaller, as on a screen too small for them at 100 %.
    if (const qreal layout = qEnvironmentVariable("AID_TEST_LAYOUT_SCALE").toDouble(); layout > 0)
        Twips::layoutScale() = layout;
    // `record` keeps what the event of the control whose handler ran reported.
    vocabulary.add({QStringLiteral("record"), anyKind, {}, [this](HandlerContext &context, const Step &) {
                        events.push_back({context.control.ref().text(), context.value, context.text});
                    }});
    registry = std::make_unique<ScreenRegistry>(definitions, vocabulary);
    registry->setSettling(giveBackMemory); // as the program settles
    registry->setFailureReport([this](const QString &message) { failures << message; });
    QObject::connect(registry.get(), &ScreenRegistry::noScreenVisible, [this] { ++endings; });
}

ScreenWindow *ScreenHarness::show(ScreenId id)
{
    registry->showScreen(id);
    ScreenWindow *window = registry->instance(id);
    if (!window || !window->isVisible()) {
        failed(QStringLiteral("%1 does not show: %2").arg(nameOf(id), failures.join('\n')));
        return nullptr;
    }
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
    if (!window) {
        failed(QStringLiteral("%1 is not shown, so nothing of it can be clicked").arg(nameOf(id)));
        return;
    }
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

QPoint ScreenHarness::centreInWindow(ScreenId id, const QString &name, int index) const
{
    QWidget *widget = control(id, name, index);
    if (!widget) {
        failed(QStringLiteral("%1 has no control %2").arg(nameOf(id), ControlRef{name, index}.text()));
        return {};
    }
    return widget->mapTo(screen(id), widget->rect().center());
}

void ScreenHarness::click(ScreenId id, const QString &name, int index, std::optional<QPoint> offset)
{
    QWidget *widget = control(id, name, index);
    if (!widget) {
        failed(QStringLiteral("%1 has no control %2 to click").arg(nameOf(id), ControlRef{name, index}.text()));
        return;
    }
    const QPoint local = offset.value_or(widget->rect().center());
    clickAt(id, widget->mapTo(screen(id), local));
}

void ScreenHarness::clickScrollArrow(ScreenId id, bool down)
{
    QWidget *bar = screen(id) ? screen(id)->pageScrollBar() : nullptr;
    if (!bar) {
        failed(QStringLiteral("%1 is not shown with a page scroll bar").arg(nameOf(id)));
        return;
    }
    // Where the bar is taller than the window, the window cuts off the bottom of its lower arrow.
    const int bottom = std::min(bar->height(), screen(id)->height() - bar->y());
    const QPoint local(bar->width() / 2, down ? bottom - 4 : 4);
    clickAt(id, bar->mapTo(screen(id), local));
}

bool ScreenHarness::bringIntoView(ScreenId id, const QString &name, int index)
{
    ScreenWindow *window = screen(id);
    QWidget *widget = window ? window->control(name, index) : nullptr;
    const QString what = ControlRef{name, index}.text();
    if (!widget || !widget->isVisible())
        return failed(QStringLiteral("%1 is not shown on its screen").arg(what));
    const auto reached = [&] {
        const QRect box = widget->rect().adjusted(1, 1, -1, -1);
        for (const QPoint &local : {box.center(), box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const QPoint at = widget->mapTo(window, local);
            QWidget *hit = window->rect().contains(at) ? window->childAt(at) : nullptr;
            if (hit != widget && !widget->isAncestorOf(hit))
                return false;
        }
        return true;
    };
    ScrollBarControl *bar = window->pageScrollBar();
    for (int clicks = 0; !reached(); ++clicks) {
        if (!bar || clicks == 100)
            return failed(QStringLiteral("%1 cannot be scrolled into view").arg(what));
        const int before = bar->value();
        clickScrollArrow(id, widget->mapTo(window, QPoint()).y() >= 0);
        if (bar->value() == before)
            return failed(QStringLiteral("%1 cannot be scrolled into view").arg(what));
    }
    return true;
}

void ScreenHarness::wheel(ScreenId id, const QString &over, int delta)
{
    QWidget *target = control(id, over);
    if (!target) {
        failed(QStringLiteral("%1 has no control %2 to turn the wheel over").arg(nameOf(id), over));
        return;
    }
    const QPointF at = QRectF(target->rect()).center();
    // Qt passes on only the wheel events that come from the desktop; this one goes from the
    // control up to its window until someone takes it, as those do.
    for (QWidget *receiver = target; receiver; receiver = receiver->isWindow() ? nullptr : receiver->parentWidget()) {
        const QPointF local = target->mapTo(receiver, at);
        QWheelEvent event(local, receiver->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &event);
        if (event.isAccepted())
            return;
    }
}

void ScreenHarness::closeThroughFrame(ScreenId id)
{
    // The platform delivers the request to the native window, which asks its widget to close.
    if (!screen(id) || !screen(id)->windowHandle()) {
        failed(QStringLiteral("%1 has no window to close").arg(nameOf(id)));
        return;
    }
    QCloseEvent request;
    QApplication::sendEvent(screen(id)->windowHandle(), &request);
    QTest::qWait(0);
}

bool ScreenHarness::chooseEntry(ScreenId id, const QString &name, int entry)
{
    auto *combo = qobject_cast<QComboBox *>(control(id, name));
    if (!combo)
        return failed(QStringLiteral("%1 is not a drop-down list").arg(name));
    if (entry < 0 || entry >= combo->count())
        return failed(QStringLiteral("%1 has no entry %2 (it has %3)").arg(name).arg(entry).arg(combo->count()));
    click(id, name, -1, QPoint(8, combo->height() / 2));
    QWidget *field = combo->lineEdit() ? static_cast<QWidget *>(combo->lineEdit()) : combo;
    while (combo->currentIndex() != entry) {
        const int before = combo->currentIndex();
        QTest::keyClick(field, before < entry ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            return failed(QStringLiteral("%1 does not move to entry %2").arg(name).arg(entry));
    }
    return true;
}

FrameControl *ScreenHarness::frame(ScreenId id, const QString &name) const
{
    ScreenWindow *window = screen(id);
    return window ? window->frame(ControlRef{name, -1}) : nullptr;
}

int ScreenHarness::frameTop(ScreenId id, const QString &name) const
{
    const FrameControl *found = frame(id, name);
    if (!found) {
        failed(QStringLiteral("%1 has no frame %2").arg(nameOf(id), name));
        return 0;
    }
    return found->topTwips();
}

void ScreenHarness::type(QWidget *target, const QString &text)
{
    if (!target) {
        failed(QStringLiteral("there is nothing to type \"%1\" into").arg(text));
        return;
    }
    for (const QChar c : text) {
        const bool ascii = c.unicode() < 0x80 && c.isPrint();
        const Qt::Key code = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, code, QString(c), Qt::NoModifier);
    }
}

void ScreenHarness::key(ScreenId id, int key)
{
    if (!screen(id)) {
        failed(QStringLiteral("%1 is not shown to take a key").arg(nameOf(id)));
        return;
    }
    QWidget *focus = screen(id)->focusWidget();
    QTest::keyClick(focus ? focus : screen(id), Qt::Key(key));
}

bool ScreenHarness::followWayIn(ScreenId from, const QString &control, ScreenId target, const QString &closer)
{
    const auto follow = [&] {
        click(from, control);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        const QString fromName = ScreenCatalog::name(from), targetName = ScreenCatalog::name(target);
        QStringList expected = closer.isEmpty() ? QStringList{targetName} : QStringList{fromName, targetName};
        QStringList visible = visibleScreens();
        expected.sort();
        visible.sort();
        QCOMPARE(visible, expected);
        QCOMPARE(endings, 0);
        if (closer.isEmpty())
            return;
        click(target, closer);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(visibleScreens(), QStringList{fromName});
        QCOMPARE(endings, 0);
    };
    follow();
    return !QTest::currentTestFailed();
}

void ScreenHarness::addWayIns(std::initializer_list<WayIn> ways)
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<int>("arrowClicks");
    QTest::addColumn<QStringList>("before");
    for (const WayIn &way : ways)
        QTest::newRow(way.name) << int(way.from) << QString::fromUtf8(way.control) << int(way.target)
                                << QString::fromUtf8(way.closer) << way.arrowClicks << way.before;
}

bool ScreenHarness::followWayInRow()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(int, target);
    QFETCH(QString, closer);
    QFETCH(int, arrowClicks);
    QFETCH(QStringList, before);
    const ScreenId source = ScreenId(from);
    if (!show(source))
        return false;
    for (int i = 0; i < arrowClicks && !QTest::currentTestFailed(); ++i)
        clickScrollArrow(source, true);
    for (const QString &name : std::as_const(before))
        if (!QTest::currentTestFailed())
            click(source, name);
    if (QTest::currentTestFailed() || !bringIntoView(source, control))
        return false;
    return followWayIn(source, control, ScreenId(target), closer);
}

QSize ScreenHarness::picturePixels(ScreenId id, const QString &name) const
{
    QSize size;
    forEachControl(screen(id)->definition().controls, [&](const ControlRecord &record) {
        if (record.name == name && record.picture) {
            QBuffer buffer;
            buffer.setData(definitions.picture(record.picture->resourcePath).value_or(QByteArray()));
            size = QImageReader(&buffer).size();
        }
    });
    return size;
}

bool ScreenHarness::isVerdict(const QWidget *label)
{
    const auto *text = qobject_cast<const LabelControl *>(label);
    return text && (text->caption() == QStringLiteral("молодець") || text->caption() == QStringLiteral("помилка"));
}

QStringList ScreenHarness::visibleVerdicts(ScreenId id, const QStringList &alsoNamed) const
{
    QStringList shown;
    for (const LabelControl *label : screen(id)->findChildren<LabelControl *>())
        if ((isVerdict(label) || alsoNamed.contains(label->objectName())) && label->isVisible())
            shown << label->objectName();
    shown.sort();
    return shown;
}

bool ScreenHarness::clickInView(ScreenId id, const QString &name, int index)
{
    if (bringIntoView(id, name, index))
        click(id, name, index);
    return !QTest::currentTestFailed();
}

bool ScreenHarness::chooseInView(ScreenId id, const QString &name, int entry)
{
    return bringIntoView(id, name) && chooseEntry(id, name, entry);
}

bool ScreenHarness::typeInView(ScreenId id, const QString &name, const QString &text)
{
    if (!bringIntoView(id, name))
        return false;
    click(id, name);
    if (QTest::currentTestFailed())
        return false;
    type(control(id, name), text);
    return true;
}
