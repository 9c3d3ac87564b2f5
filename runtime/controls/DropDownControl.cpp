#include "DropDownControl.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

DropDownControl::DropDownControl(const QStringList &entries, const QString &text, const QFont &font,
                                 const QRect &box, QWidget *parent)
    : QComboBox(parent)
{
    // Font and box before the edit field: made editable later, the list would size itself and
    // its new field to its contents first, and again to the font.
    setFont(font);
    setGeometry(box);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(entries);
    setCurrentIndex(-1);
    setEditText(text);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
    // No English editing menu on the field; its keys (Ctrl+C, Ctrl+V, Ctrl+Z) stay.
    lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
    // When its field loses the focus, a list would choose the entry whose text was typed there.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

bool DropDownControl::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the text field would choose an entry whose text was typed; typing chooses nothing.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void DropDownControl::wheelEvent(QWheelEvent *event) { event->ignore(); }

// The style shades the list's frame and arrow anew at every paint: a window shown again puts
// back the drawing as it was, unless the list's state or colours changed. Its text is the
// edit field's, a child of its own.
void DropDownControl::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QByteArray look = KeptDrawing::lookOf(option, *this);
    QDataStream out(&look, QIODevice::Append);
    out << option.currentText << int(option.subControls) << int(option.activeSubControls) << option.editable
        << option.frame;
    m_drawing.paint(*this, look, KeptDrawing::groundUnder(*this), [&](QPainter &painter) {
        painter.setPen(palette().color(QPalette::Text)); // as the list's own painting sets it
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    });
}
