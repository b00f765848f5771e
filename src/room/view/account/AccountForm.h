#pragma once

#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/NativeText.h"
#include "framework/Child.h"
#include "platform/display/Bitmap.h"

namespace zelk {

class BtnLogFacebook : public BaseButton {
public:
    BtnLogFacebook() : BaseButton(Skin::of({"login/btn_log_facebook"})) {}
};

/// What the login and registration forms share: the panel, their kind of input, and the two ways out at the foot.
class AccountForm : public Sprite {
public:
    void show();
    void hide();
    /// The inputs of a frozen form take no text, as while a message box lies over it.
    void freeze();
    void unfreeze();

    static constexpr std::string_view CAPTION = "font=Avo;size=16;color=0xFFFFFF;align=center";

    Child<Bitmap> bg;
    Child<Bitmap> header;
    Child<TextField> txtFacebook{this,
                                 {.x = 30, .width = 200, .height = 26, .css = CAPTION, .text = u"Đăng nhập qua"_s}};
    Child<BtnLogFacebook> btnLoginFacebook{this, {.x = 55}};
    Child<TextField> txtRegister{this, {.x = 250, .width = 200, .height = 26, .css = CAPTION}};

protected:
    AccountForm(Art panel, Art heading);

    static void setUpInput(NativeText* input, const QString& hint, Qt::EnterKeyType returnKey);
    static void setUpPassword(NativeText* input, const QString& hint, Qt::EnterKeyType returnKey);
    void enterLeadsOn(NativeText* from, NativeText* to);
    /// Puts the captions at `y`, with the social button and the way to the other form below them.
    void placeFoot(double y, const QString& question, DisplayObject* otherForm);
};

} // namespace zelk
