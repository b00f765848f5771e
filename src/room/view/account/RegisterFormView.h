#pragma once

#include "framework/ImgResource.h"
#include "room/view/account/AccountForm.h"

namespace zelk {

/// Says, beside an input, what is wrong with it.
class VerdictBubble : public Sprite {
public:
    VerdictBubble();

    /// An empty message hides the bubble.
    void showBeside(const DisplayObject* input, const QString& message);

    Child<TextField> msg{this, {.x = 10, .css = "font=Tahoma;size=22;color=0xD1312D;leading=-3"}};
};

/// Asks a new player for a name and a password.
class RegisterFormView : public AccountForm {
public:
    RegisterFormView();

    void updateUserStatus(bool ck, const QString& msg = {});
    void updatePassStatus(const QString& msg) { msgPass->showBeside(txtPass, msg); }
    void updatePhoneStatus(const QString& msg) { msgPhone->showBeside(txtRepassword, msg); }

    Child<NativeText> txtUsername{this, {.y = 62}};
    Child<NativeText> txtPass{this, {.y = 122}};
    Child<NativeText> txtRepassword{this, {.y = 182}};
    Child<BasicCheckBoxLogin> chkAgreed{this, {.x = 32, .y = 245, .text = u"Đồng ý với điều khoản"_s}};
    Child<BtnZelkBig> btnRegister{this, {.x = 140, .y = 280, .label = u"Đăng ký"_s}};
    Child<BtnZelkMedium> btnBackToLogin{this, {.label = u"Quay Lại"_s}};
    Child<Bitmap> statusUser{this, ImgResource::CHECKBOX_ICON, {.x = 408, .z = 1}};
    Child<VerdictBubble> msgUser{this, {.z = 1}};
    Child<VerdictBubble> msgPass{this, {.z = 1}};
    Child<VerdictBubble> msgPhone{this, {.z = 1}};
};

} // namespace zelk
