/*
 * Puts a caption to the right of a check box or radio button and makes icon, gap and caption one
 * tap target. The setters for text, format and padding each end in layOut, which places the
 * caption from the icon's size and redraws the target. A change made directly on the text field
 * can leave both stale until the next layOut.
 */
#include "components/CheckBoxes.h"

#include "components/ImgList.h"
#include "components/TxtFormat.h"
#include "framework/ViewUtils.h"

namespace zelk {

namespace {

using namespace ImgList;

constexpr Rgb CAPTION = 0x715844;
constexpr Rgb DISABLED_CAPTION = 0x868686;

Skin icon(Art normal, Art locked) {
    return {.up = normal, .disabled = locked};
}

} // namespace

template <class Control>
Captioned<Control>::Captioned(Skin unchecked, Skin checked) : Control(std::move(unchecked), std::move(checked)) {
    Const::SetTextFormat(textFieldCustom, TxtFormat::avo(15, CAPTION));
    setText(u"Label"_s);
}

template <class Control>
void Captioned<Control>::setText(const QString& text) {
    textFieldCustom->setText(text);
    layOut();
}

template <class Control>
void Captioned<Control>::setTextFormat(const TextFormat& format) {
    textFieldCustom->setTextFormat(format);
    layOut();
}

template <class Control>
void Captioned<Control>::setTextPadding(double padding) {
    textPadding_ = padding;
    layOut();
}

template <class Control>
void Captioned<Control>::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    textFieldCustom->setTextColor(enabled ? CAPTION : DISABLED_CAPTION);
}

template <class Control>
void Captioned<Control>::layOut() {
    Control::layOut();
    // size() is the icon alone. width() is overridden to include the caption, so using it here
    // would push the caption along by its own extent. With an icon 20 wide and the padding of 15,
    // the caption starts at 35.
    const QSizeF iconSize = this->size();
    textFieldCustom->setPosition(iconSize.width() + textPadding_, (iconSize.height() - textFieldCustom->height()) / 2);
    // The caption, and the gap before it, take taps too.
    this->graphics().clear();
    this->graphics().drawRect({0, 0, textFieldCustom->bounds().right(), iconSize.height()}, rgba(0, 0));
}

// The members are defined in this file and the header declares these two instances extern, so
// another Control needs a line in both places to link.
template class Captioned<CheckBox>;
template class Captioned<RadioButton>;

BasicCheckBox::BasicCheckBox() : Captioned(icon(cb_uncheck, cb_uncheck_lock), icon(cb_check, cb_check_lock)) {}

BasicCheckBoxLogin::BasicCheckBoxLogin()
    : Captioned(icon(cb_uncheck_login, cb_uncheck_lock), icon(cb_check_login, cb_check_lock)) {}

CustomRadio::CustomRadio() : Captioned(icon(radio_uncheck, radio_uncheck_lock), icon(radio_check, radio_check_lock)) {
    setTextFormat({.bold = true});
}

CustomCheckBox::CustomCheckBox() : CheckBox(icon(cb_off, cb_off_lock), icon(cb_on, cb_on_lock)) {}

} // namespace zelk
