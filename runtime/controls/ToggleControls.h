#pragma once

#include <QCheckBox>
#include <QRadioButton>

// Check boxes and option buttons answer a click anywhere in their box, not only on the mark
// and the caption's letters: a pupil clicking beside a short caption still ticks or chooses.
class CheckBoxControl : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

class OptionButtonControl : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
