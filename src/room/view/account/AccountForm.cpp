/*
 * Builds and lays out what the account forms have in common. Derived forms set up their inputs
 * with the helpers here and call `placeFoot` last for the bottom row, while freezing works on
 * whatever native inputs the form holds as children.
 */
#include "room/view/account/AccountForm.h"

#include "framework/ViewUtils.h"
#include "platform/input/InputEvents.h"

namespace zelk {

// The negative z puts the panel behind the other children.
AccountForm::AccountForm(Art panel, Art heading) : bg(this, panel, {.z = -1}), header(this, heading, {.y = 10}) {
    ViewUtils::alignCenterHor(header, bg);
}

void AccountForm::show() {
    setVisible(true);
    unfreeze();
}

void AccountForm::hide() {
    freeze();
    setVisible(false);
}

void AccountForm::freeze() {
    for (NativeText* input : childrenOf<NativeText>())
        input->freeze();
}

void AccountForm::unfreeze() {
    for (NativeText* input : childrenOf<NativeText>())
        input->unfreeze();
}

// The vertical position is left to the form that owns the input.
void AccountForm::setUpInput(NativeText* input, const QString& hint, Qt::EnterKeyType returnKey) {
    input->setX(30);
    input->setSize(420, 55);
    input->setPaddingX(12);
    input->setFontSize(30);
    input->hint(hint, 26);
    input->setReturnKeyLabel(returnKey);
}

void AccountForm::setUpPassword(NativeText* input, const QString& hint, Qt::EnterKeyType returnKey) {
    setUpInput(input, hint, returnKey);
    input->setDisplayAsPassword(true);
}

// Moves the focus only; submitting from the last input is wired elsewhere.
void AccountForm::enterLeadsOn(NativeText* from, NativeText* to) {
    from->addEventListener(KeyboardEvent::KEY_DOWN, this, [to](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Return)
            to->assignFocus();
    });
}

void AccountForm::placeFoot(double y, const QString& question, DisplayObject* otherForm) {
    txtRegister->setText(question);
    // Captions are placed first, since both buttons are positioned relative to them.
    txtFacebook->setY(y);
    txtRegister->setY(y);
    ViewUtils::marBottom(btnLoginFacebook, txtFacebook, 0);
    ViewUtils::marBottom(otherForm, txtRegister, 0);
    ViewUtils::alignCenterHor(otherForm, txtRegister);
}

} // namespace zelk
