#pragma once

#include "components/TextFields.h"
#include "platform/tween/Tween.h"
#include "room/view/account/LoginFormView.h"
#include "room/view/account/RegisterFormView.h"

namespace zelk {

class BtnPhoneNumber : public CustomButton {
public:
    BtnPhoneNumber();
};

/// The foot of the login screen: the support number, the version and the forum's address.
class BottomBarLoginForm : public Sprite {
public:
    BottomBarLoginForm();

    /// Shows the support number as it is now; the version check may have replaced it.
    void refresh();

    Child<Bitmap> bg{this, ImgResource::LG_footer};
    Child<Bitmap> call{this, ImgResource::CALL, {.x = 14}};
    Child<BtnPhoneNumber> phone{this, {.x = 50}};
    Child<FitTextField> lblVersion{this};
    Child<FitTextField> lblWebSite{this};
};

/// The screen that is the only way into the game, with its two forms.
class LoginView : public Sprite {
public:
    LoginView();

    /// Shows the screen, on the form that it was showing or else on the login form.
    void show();
    void hide();
    /// Switches to one form, while the logo and the figure slide in.
    void onTween(bool isLogin);
    AccountForm* shownForm() const;

    Child<Bitmap> bg{this, ImgResource::LG_BG};
    Child<Bitmap> girl{this, Art{"login/girl"}};
    Child<LoginFormView> loginForm{this};
    Child<RegisterFormView> registerForm{this};
    Child<BottomBarLoginForm> bottomBar{this};
    Child<Bitmap> logo{this, ImgResource::Logo};

private:
    double logoX_;
    double girlX_;
};

} // namespace zelk
