#include "ScreenBuilder.h"

#include "AnswerNames.h"
#include "BoxCopy.h"
#include "ButtonKeys.h"
#include "ReadingOrder.h"
#include "FontFaces.h"
#include "ScreenFailure.h"
#include "Twips.h"
#include "controls/DropDownControl.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/LineControl.h"
#include "controls/PictureControl.h"
#include "controls/PushButtonControl.h"
#include "controls/ScrollBarControl.h"
#include "controls/ToggleControls.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <future>
#include <limits>
#include <map>

// A bitmap decoded on another thread: at its own size, or already stretched to its box.
struct DecodedBitmap {
    QImage image;
    QSize size; // as decoded
    QString error;
};

struct PicturesInFlight {
    const ScreenDefinition *definition;
    std::map<const ControlRecord *, std::future<DecodedBitmap>> bitmaps;
};

namespace {

DecodedBitmap decodeBitmap(const QByteArray &bytes, QSize stretchedTo, qreal ratio)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, {}, reader.errorString()};
    const QSize size = image.size();
    if (stretchedTo.isValid())
        image = PictureControl::stretchedTo(image, stretchedTo, ratio);
    return {std::move(image), size, {}};
}

struct Focusable {
    int tabIndex; // as the definition gives it, or -1
    QWidget *widget;
};

class Build
{
public:
    Build(ScreenWindow &screen, const DefinitionSource &source, HandlerHost &host, PicturesInFlight &pictures)
        : m_screen(screen), m_source(source), m_host(host), m_pictures(pictures)
    {
    }

    void container(QWidget *parent, const std::vector<ControlRecord> &records)
    {
        // Windowless controls lie beneath the windowed ones; within each group the first record is
        // topmost. Widgets created later stack higher, so both groups are built from the last record.
        for (bool windowless : {true, false})
            for (auto it = records.rbegin(); it != records.rend(); ++it)
                if (isWindowless(it->kind) == windowless)
                    control(parent, *it);
    }

    // The keyboard's order: the controls the definition gives a tab index, in that order; then
    // every other control that takes the focus (the links among them) in reading order. The
    // first focus is the first given one; without any, the first in reading order that is in view.
    void finishFocus()
    {
        auto ordered = std::stable_partition(m_focus.begin(), m_focus.end(), [](const Focusable &f) { return f.tabIndex >= 0; });
        std::stable_sort(m_focus.begin(), ordered, [](const Focusable &a, const Focusable &b) { return a.tabIndex < b.tabIndex; });
        std::vector<Focusable> rest(ordered, m_focus.end());
        ReadingOrder::sort(rest, [this](const Focusable &f) { return m_screen.boxOf(f.widget); });
        std::copy(rest.begin(), rest.end(), ordered);
        for (std::size_t i = 1; i < m_focus.size(); ++i)
            QWidget::setTabOrder(m_focus[i - 1].widget, m_focus[i].widget);
        if (m_focus.begin() != ordered) {
            m_screen.setFirstFocus(m_focus.front().widget);
            return;
        }
        for (const Focusable &f : m_focus)
            if (f.widget->isVisibleTo(&m_screen) && m_screen.isInView(f.widget)) {
                m_screen.setFirstFocus(f.widget);
                return;
            }
    }

private:
    // The call that runs the record's handler; it outlives this builder, so it holds the host,
    // the screen and the record (owned by the screen's definition) themselves.
    auto handler(const ControlRecord &record) const
    {
        return [host = &m_host, screen = &m_screen, control = &record](int value = 0, const QString &text = {}) {
            if (!control->handler.empty())
                host->runHandler(*screen, *control, value, text);
        };
    }

    void control(QWidget *parent, const ControlRecord &record)
    {
        QWidget *widget = create(parent, record);
        m_screen.addControl(record, widget);
        // A link label is clicked with the keyboard as well, so it takes the focus too.
        if (takesFocus(record.kind) || (record.kind == ControlKind::Label && !record.handler.empty()))
            m_focus.push_back({record.tabIndex, widget});
        if (!record.visible)
            widget->hide();
    }

    QWidget *create(QWidget *parent, const ControlRecord &record)
    {
        const QPalette &palette = parent->palette();
        const QRect box = Twips::toPixels(record.box);
        const QSize full = Twips::toPixels(record.box, 1).size(); // where texts break and stand
        const QFont font = FontFaces::font(record.font);
        switch (record.kind) {
        case ControlKind::Label: {
            LabelControl::Look look{record.textColour.resolve(palette), record.background.resolve(palette),
                                    record.transparent, record.centred, record.border, !record.handler.empty(),
                                    !record.visible};
            auto *label = new LabelControl(record.caption, font, look, box.size(), parent, full);
            label->setGeometry(box);
            if (look.link)
                QObject::connect(label, &LabelControl::clicked, label, [run = handler(record)] { run(); });
            return label;
        }
        case ControlKind::Picture: {
            auto *picture = record.picture->format == PictureFormat::Metafile
                                ? new PictureControl(metafile(record), parent)
                                : bitmap(record, parent);
            picture->setGeometry(box);
            picture->setAccessibleName(record.description);
            return picture;
        }
        case ControlKind::Line:
            return new LineControl(Twips::toPixels(record.ends), record.textColour.resolve(palette), record.lineWidth,
                                   parent);
        case ControlKind::Frame: {
            FrameControl::Look look{record.caption, record.background.resolve(palette),
                                    record.textColour.resolve(palette), record.border};
            auto *frame = new FrameControl(look, font, record.box, parent);
            container(frame, record.children);
            return frame;
        }
        case ControlKind::PushButton: {
            auto *button =
                new PushButtonControl(record.caption, font, record.background.resolve(palette), box.size(), parent, full);
            button->setGeometry(box);
            QObject::connect(button, &QPushButton::clicked, button, [run = handler(record)] { run(); });
            return button;
        }
        case ControlKind::CheckBox: {
            auto *box_ = new CheckBoxControl(record.caption, parent);
            paintOwnColours(box_, record, palette, font, box);
            QObject::connect(box_, &QCheckBox::toggled, box_, [run = handler(record)](bool ticked) { run(ticked ? 1 : 0); });
            return box_;
        }
        case ControlKind::OptionButton: {
            auto *option = new OptionButtonControl(record.caption, parent);
            paintOwnColours(option, record, palette, font, box);
            if (record.index >= 0)
                group(record.name)->addButton(option, record.index);
            QObject::connect(option, &QRadioButton::toggled, option, [run = handler(record), index = record.index](bool chosen) {
                if (chosen)
                    run(index);
            });
            return option;
        }
        case ControlKind::DropDownList: {
            auto *list = new DropDownControl(record.entries, record.text, font, box, parent);
            QObject::connect(list, &QComboBox::activated, list,
                             [run = handler(record), list](int index) { run(index, list->currentText()); });
            return list;
        }
        case ControlKind::TextBox: {
            auto *edit = new QLineEdit(parent);
            edit->setMaxLength(std::numeric_limits<int>::max()); // a text box takes whatever is typed or pasted
            // Qt's editing menu is English and an answer of a few characters needs none; the
            // editing keys (Ctrl+C, Ctrl+V, Ctrl+Z) stay.
            edit->setContextMenuPolicy(Qt::PreventContextMenu);
            edit->setFont(font);
            edit->setGeometry(box);
            QObject::connect(edit, &QLineEdit::textChanged, edit,
                             [run = handler(record)](const QString &text) { run(0, text); });
            return edit;
        }
        case ControlKind::VScrollBar: {
            auto *bar = new ScrollBarControl(record.maximum, record.smallChange, record.largeChange, parent);
            bar->setGeometry(box);
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [run = handler(record)](int value) { run(value); });
            if (!record.handler.empty()) { // the bar that moves the page; the wheel turns it
                m_screen.setPageScrollBar(bar, scrolledFrame(record));
                bar->setAccessibleName(QStringLiteral("прокрутка сторінки"));
            }
            return bar;
        }
        }
        return nullptr;
    }

    // The frame that a scroll bar's handler moves.
    static ControlRef scrolledFrame(const ControlRecord &bar)
    {
        for (const Step &step : bar.handler)
            if (step.type->word == QLatin1String("scroll"))
                return step.get<ControlRef>(0);
        return {};
    }

    static void paintOwnColours(QWidget *widget, const ControlRecord &record, const QPalette &inherited,
                                const QFont &font, const QRect &box)
    {
        QPalette palette = inherited;
        palette.setColor(QPalette::Window, record.background.resolve(inherited));
        palette.setColor(QPalette::WindowText, record.textColour.resolve(inherited));
        widget->setPalette(palette);
        widget->setBackgroundRole(QPalette::Window); // buttons would fill with the Button colour
        widget->setAutoFillBackground(true);
        widget->setFont(font);
        widget->setGeometry(box);
        widget->setFocusPolicy(Qt::StrongFocus);
    }

    QButtonGroup *group(const QString &name)
    {
        QButtonGroup *&group = m_groups[name];
        if (!group) {
            group = new QButtonGroup(&m_screen);
            group->setExclusive(true);
        }
        return group;
    }

    QString pictureName(const ControlRecord &record) const
    {
        return QStringLiteral("%1, %2").arg(m_screen.definition().file, record.ref().text());
    }

    QByteArray pictureBytes(const ControlRecord &record) const
    {
        const auto bytes = m_source.picture(record.picture->resourcePath);
        if (!bytes)
            throw ScreenFailure(QStringLiteral("%1: the picture %2 is not in the program")
                                    .arg(pictureName(record), record.picture->resourcePath));
        return *bytes;
    }

    Metafile metafile(const ControlRecord &record) const
    {
        QString error;
        auto metafile = Metafile::read(pictureBytes(record), &error);
        if (!metafile)
            throw ScreenFailure(QStringLiteral("%1: the metafile %2 is damaged: %3")
                                    .arg(pictureName(record), record.picture->resourcePath, error));
        return std::move(*metafile);
    }

    // A bitmap shown at start is decoded now (or was, on another thread); one hidden at start only
    // when it is first drawn, its size checked now from its header.
    PictureControl *bitmap(const ControlRecord &record, QWidget *parent) const
    {
        const PictureSpec &wanted = *record.picture;
        const QByteArray bytes = pictureBytes(record);
        DecodedBitmap decoded;
        if (auto started = m_pictures.bitmaps.find(&record); started != m_pictures.bitmaps.end()) {
            decoded = started->second.get();
        } else if (record.visible) {
            decoded = decodeBitmap(bytes, {}, 1);
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            QImageReader reader(&buffer);
            if (reader.canRead())
                decoded.size = reader.size();
            if (!decoded.size.isValid())
                decoded.error = reader.errorString();
        }
        if (!decoded.size.isValid())
            throw ScreenFailure(QStringLiteral("%1: the picture %2 does not decode: %3")
                                    .arg(pictureName(record), wanted.resourcePath, decoded.error));
        if (decoded.size != wanted.pixels)
            throw ScreenFailure(QStringLiteral("%1: the picture %2 is %3 x %4 pixels, not %5 x %6")
                                    .arg(pictureName(record), wanted.resourcePath)
                                    .arg(decoded.size.width())
                                    .arg(decoded.size.height())
                                    .arg(wanted.pixels.width())
                                    .arg(wanted.pixels.height()));
        // Read again when needed rather than held: the picture's file bytes would stay in memory
        // beside its pixels for as long as the screen lives.
        auto decode = [source = &m_source, path = wanted.resourcePath] {
            QBuffer buffer;
            buffer.setData(source->picture(path).value_or(QByteArray()));
            return QImageReader(&buffer).read();
        };
        // Laid out below 100 %, a picture at its natural size is drawn into its smaller box.
        const bool stretch = record.stretch || Twips::layoutScale() != 1;
        auto *picture = new PictureControl(decode, QPixmap::fromImage(std::move(decoded.image)), stretch, parent);
        picture->setSharpCopy([source = &m_source, path = sharpResourcePath(wanted.resourcePath)] {
            QBuffer buffer;
            buffer.setData(source->picture(path).value_or(QByteArray()));
            return QImageReader(&buffer).read();
        });
        return picture;
    }

    ScreenWindow &m_screen;
    const DefinitionSource &m_source;
    HandlerHost &m_host;
    PicturesInFlight &m_pictures;
    std::vector<Focusable> m_focus;
    QHash<QString, QButtonGroup *> m_groups;
};

} // namespace

std::shared_ptr<PicturesInFlight> ScreenBuilder::startPictures(const ScreenDefinition &definition) const
{
    auto pictures = std::make_shared<PicturesInFlight>();
    pictures->definition = &definition;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0; // the window's own, as a rule; checked when drawn
    forEachControl(definition.controls, [&](const ControlRecord &record) {
        if (record.kind != ControlKind::Picture || !record.visible || !record.picture ||
            record.picture->format == PictureFormat::Metafile)
            return;
        const auto bytes = m_source.picture(record.picture->resourcePath);
        if (!bytes)
            return; // reported when the screen is built
        const QSize box = record.stretch ? Twips::toPixels(record.box).size() : QSize();
        if (ratio == 1 && record.stretch) // a copy the build made at the box's size, where it made one
            if (const auto copy = m_source.picture(boxCopyResourcePath(record.picture->resourcePath))) {
                if (QImage pixels = BoxCopy::read(*copy, box); !pixels.isNull()) {
                    std::promise<DecodedBitmap> ready;
                    ready.set_value({std::move(pixels), record.picture->pixels, {}}); // made from this very picture
                    pictures->bitmaps.emplace(&record, ready.get_future());
                    return;
                }
            }
        pictures->bitmaps.emplace(&record, std::async(std::launch::async, decodeBitmap, *bytes, box, ratio));
    });
    return pictures;
}

std::unique_ptr<ScreenWindow> ScreenBuilder::build(std::shared_ptr<const ScreenDefinition> definition,
                                                   std::shared_ptr<PicturesInFlight> pictures) const
{
    if (!pictures || pictures->definition != definition.get())
        pictures = startPictures(*definition);
    auto screen = std::make_unique<ScreenWindow>(definition);
    Build build(*screen, m_source, m_host, *pictures);
    build.container(screen.get(), definition->controls);
    build.finishFocus();
    nameAnswersByTheirQuestions(*screen);
    addButtonKeys(*screen);
    return screen;
}
