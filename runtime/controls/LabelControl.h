#pragma once

#include "FocusCue.h"
#include "WrappedText.h"

#include <QColor>
#include <QWidget>

// A windowless label: drawn beneath the windowed controls of its container, clickable over its
// whole box (also where it is transparent). A link label takes the keyboard focus from Tab
// (never from a click, so that a mouse user sees it as before), is clicked with Enter or Space
// and shows its focus (FocusCue); other labels take none.
class LabelControl : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QColor text;
        QColor background;
        bool transparent = false;
        bool centred = false;
        bool border = false;
        bool link = false; // its click acts; a screen reader reads it as a link
        bool revealed = false; // hidden at start, shown by a handler; a screen reader reads it out then
    };
    // `full`: the box at 100 %, where the layout is smaller (WrappedText).
    LabelControl(const QString &caption, const QFont &font, const Look &look, const QSize &size, QWidget *parent,
                 QSize full = {});

    QString caption() const { return m_caption; }
    const WrappedText &wrapped() const { return m_text; }
    // Where the text starts across the box: clear of a border.
    int textInset() const;
    bool isLink() const { return m_look.link; }
    bool isRevealed() const { return m_look.revealed; }
    // What a click does, for a screen reader's press action: nothing while the label is hidden.
    void press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_caption;
    Look m_look;
    WrappedText m_text;
    bool m_pressed = false;
    FocusCue *m_focusCue; // a link's, a child of the label; none for other labels
};
