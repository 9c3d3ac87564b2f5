#pragma once

#include "KeptDrawing.h"

#include <QCheckBox>
#include <QRadioButton>

// Check boxes and option buttons answer a click anywhere in their box, not only on the mark
// and the caption's letters: a pupil clicking beside a short caption still ticks or chooses.
// A caption too wide for one line wraps onto further lines where the box is tall enough.
class CheckBoxControl : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;

private:
    KeptDrawing m_drawing;
};

class OptionButtonControl : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;

private:
    KeptDrawing m_drawing;
};
