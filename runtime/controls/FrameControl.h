#pragma once

#include <QColor>
#include <QWidget>

// A frame: fills its box, carries and clips its contents and can be moved by its handlers.
// With a border it draws a group-box outline whose top edge runs through its title.
class FrameControl : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString caption;
        QColor background;
        QColor titleColour;
        bool border = true;
    };
    FrameControl(const Look &look, const QFont &font, const QRect &boxTwips, QWidget *parent);

    QString caption() const { return m_look.caption; }
    QColor background() const { return m_look.background; }
    int topTwips() const { return m_topTwips; }
    void setTopTwips(int top);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Look m_look;
    QRect m_title; // where the title stands on the outline's top edge
    int m_leftTwips;
    int m_topTwips;
};
