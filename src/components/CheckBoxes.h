#pragma once

#include "platform/controls/CheckBox.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A check box or a radio button with a caption. The size that is set is the icon's; the size that is read includes
/// the caption.
template <class Control>
class Captioned : public Control {
public:
    Captioned(Skin unchecked, Skin checked);

    const QString& text() const { return textFieldCustom->text(); }
    void setText(const QString& text);
    void setTextFormat(const TextFormat& format);
    void setDefaultTextFormat(const TextFormat& format) { setTextFormat(format); }
    /// The gap between the icon and the caption.
    void setTextPadding(double padding);
    /// Also resets the caption's colour.
    void setEnabled(bool enabled) override;

    double width() const override { return textFieldCustom->bounds().right() * this->scaleX(); }
    double height() const override { return std::max(Control::height(), textFieldCustom->height() * this->scaleY()); }

    TextField* const textFieldCustom = this->template addNew<TextField>();

protected:
    void layOut() override;

private:
    double textPadding_ = 15;
};

extern template class Captioned<CheckBox>;
extern template class Captioned<RadioButton>;

class BasicCheckBox : public Captioned<CheckBox> {
public:
    BasicCheckBox();
};

/// The check box of the dark sign-in forms.
class BasicCheckBoxLogin : public Captioned<CheckBox> {
public:
    BasicCheckBoxLogin();
};

class CustomRadio : public Captioned<RadioButton> {
public:
    CustomRadio();
};

/// An on/off switch, 82 x 35.
class CustomCheckBox : public CheckBox {
public:
    CustomCheckBox();
};

} // namespace zelk
