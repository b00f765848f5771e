/*
 * Configures the login form's inputs, ticks the remember box by default and sets the foot;
 * submitting is left to the mediator.
 */
#include "room/view/account/LoginFormView.h"

#include "framework/ImgResource.h"

namespace zelk {

LoginFormView::LoginFormView() : AccountForm(ImgResource::LG_BOARD, ImgResource::LG_HEADER) {
    setUpInput(txtUsername, u"Tên đăng nhập"_s, Qt::EnterKeyNext);
    setUpPassword(txtPass, u"Mật khẩu"_s, Qt::EnterKeyDone);
    // Matches the "next" key that the name input shows.
    enterLeadsOn(txtUsername, txtPass);
    chkRemember->setTextFormat({.font = u"UTM Avo"_s, .size = 17, .color = 0xFFFFFF});
    chkRemember->setSelected(true);
    placeFoot(330, u"Chưa tài khoản"_s, btnBackToRegister);
}

} // namespace zelk
