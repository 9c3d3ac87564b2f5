#include "DropDownControl.h"

#include <QLineEdit>
#include <QWheelEvent>

DropDownControl::DropDownControl(const QStringList &entries, const QString &text, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(entries);
    setCurrentIndex(-1);
    setEditText(text);
    setFocusPolicy(Qt::StrongFocus);
}

void DropDownControl::wheelEvent(QWheelEvent *event) { event->ignore(); }
