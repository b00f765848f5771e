/*
 * Declares the login form, with its controls public so that the mediator can wire them.
 */
#pragma once

#include "room/view/account/AccountForm.h"

namespace zelk {

/// Asks for a name and a password.
class LoginFormView : public AccountForm {
public:
    LoginFormView();

    // Inputs are 55 high, so this one ends at 127, 12 above the next.
    Child<NativeText> txtUsername{this, {.y = 72}};
    Child<NativeText> txtPass{this, {.y = 139}};
    Child<BasicCheckBoxLogin> chkRemember{this, {.x = 32, .y = 208, .text = u"Ghi nhớ tài khoản"_s}};
    Child<BtnZelkBig> btnLogin{this, {.x = 140, .y = 252, .label = u"Đăng nhập"_s}};
    Child<BtnZelkMedium> btnBackToRegister{this, {.label = u"Đăng ký"_s}};
};

} // namespace zelk
