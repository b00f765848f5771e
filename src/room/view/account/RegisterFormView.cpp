/*
 * Builds the registration form and the bubbles that carry its verdicts. The form decides nothing
 * about the input: it is handed a message for each field, and an empty one takes that field's
 * bubble away.
 */
#include "room/view/account/RegisterFormView.h"

#include "components/Colors.h"
#include "framework/ViewUtils.h"
#include "room/view/account/RegistrationRules.h"

namespace zelk {
namespace {

/// What the narrowest canvas leaves beside the form.
constexpr double WIDEST_MESSAGE = 355;

} // namespace

VerdictBubble::VerdictBubble() {
    msg->setWidth(WIDEST_MESSAGE);
    ViewUtils::multiTxt(msg);
    setVisible(false);
}

void VerdictBubble::showBeside(const DisplayObject* input, const QString& message) {
    setVisible(!message.isEmpty());
    // The text goes in before anything is measured, because the bubble's size and place come from
    // it.
    msg->setText(message);
    // The bubble is at least as tall as the input and centred on it. With an input of 40 and a
    // message of 50 it is 54 tall, its text sits 2 down, and it starts 7 above the input.
    const double height = std::max(input->height(), msg->height() + 4);
    msg->setY((height - msg->height()) / 2);
    graphics().clear();
    graphics().drawRoundRect({0, 0, msg->textWidth() + 24, height}, 15, rgba(0xFFFFFF), stroke(4, Colors::RED));
    ViewUtils::marRight(this, input, 20);
    setY(input->y() + (input->height() - height) / 2);
}

RegisterFormView::RegisterFormView() : AccountForm(ImgResource::LG_BOARD_REGISTER, ImgResource::REGISTER_HEADER) {
    setUpInput(txtUsername, u"Tên Đăng nhập"_s, Qt::EnterKeyNext);
    txtUsername->setMaxChars(LONGEST_NAME);
    setUpPassword(txtPass, u"Mật khẩu"_s, Qt::EnterKeyNext);
    setUpPassword(txtRepassword, u"Nhập lại mật khẩu"_s, Qt::EnterKeyDone);
    enterLeadsOn(txtUsername, txtPass);
    enterLeadsOn(txtPass, txtRepassword);
    chkAgreed->setTextFormat({.font = u"UTM Avo"_s, .size = 17, .color = 0xFFFFFF, .italic = true, .underline = true});
    chkAgreed->setSelected(true);
    ViewUtils::alignCenterVer(statusUser, txtUsername);
    statusUser->setVisible(false);
    placeFoot(342, u"Đã có tài khoản"_s, btnBackToLogin);
}

// The tick and the bubble are set together, so passing false alone clears both.
void RegisterFormView::updateUserStatus(bool ck, const QString& msg) {
    statusUser->setVisible(ck);
    msgUser->showBeside(txtUsername, msg);
}

} // namespace zelk
