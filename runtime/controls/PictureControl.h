#pragma once

#include "MetafilePlayer.h"

#include <QPixmap>
#include <QWidget>
#include <variant>

// A windowless picture: a decoded bitmap, stretched to its box or at its natural size from the
// box's top-left corner, or the metafile drawn scaled to its box.
class PictureControl : public QWidget
{
    Q_OBJECT
public:
    using Content = std::variant<QPixmap, Metafile>;
    PictureControl(Content content, bool stretch, QWidget *parent);

    const Content &content() const { return m_content; }
    bool stretched() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Content m_content;
    bool m_stretch;
};
