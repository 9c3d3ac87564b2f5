#pragma once

#include "WrappedText.h"

#include <QPushButton>

// A push button that paints its own face colour and wraps a caption wider than itself onto
// further centred lines. Space and Enter click it while it has the focus.
class PushButtonControl : public QPushButton
{
    Q_OBJECT
public:
    // `full`: the button's box at 100 %, where the layout is smaller (WrappedText).
    PushButtonControl(const QString &caption, const QFont &font, const QColor &face, const QSize &size,
                      QWidget *parent,
                      QSize full = {});
    const WrappedText &wrapped() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr int margin = 3; // pixels between the bevel and the caption
    QColor m_face;
    WrappedText m_text;
};
