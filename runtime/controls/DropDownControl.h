#pragma once

#include "KeptDrawing.h"

#include <QComboBox>

// An editable drop-down list. Its event is the choice of an entry (mouse or arrow keys);
// typing into its edit field raises nothing.
class DropDownControl : public QComboBox
{
    Q_OBJECT
public:
    DropDownControl(const QStringList &entries, const QString &text, const QFont &font, const QRect &box,
                    QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The wheel scrolls the page, never the choice: a pupil scrolling must not change an answer.
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KeptDrawing m_drawing;
};
