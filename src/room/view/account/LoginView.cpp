/*
 * Lays the login screen out once, at construction, and afterwards only switches between its two
 * forms, which share one place. No field records which form is current: it is read from the
 * register form's visibility, so whatever changes that visibility also changes what the next show
 * brings up.
 */
#include "room/view/account/LoginView.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

constexpr Millis SWITCH_TIME = 800ms;

} // namespace

BtnPhoneNumber::BtnPhoneNumber() : CustomButton({"login/btn_phone_number"}, TxtFormat::avoBold(17, Colors::CREAM)) {}

BottomBarLoginForm::BottomBarLoginForm() {
    bg->setWidth(Consts::GAME_WIDTH);
    lblVersion->setText(QZUtils::getName() + u" v"_s + QZUtils::getVersion());
    lblWebSite->setText(Consts::LINK_FORUM);
    ViewUtils::alignCenterVerMany({call, phone, lblVersion, lblWebSite}, bg);
    ViewUtils::padRight(lblVersion, bg, 14);
    ViewUtils::marLeft(lblWebSite, lblVersion, 24);
    lblWebSite->setVisible(!QZUtils::isIOS());
    refresh();
}

void BottomBarLoginForm::refresh() {
    phone->setLabel(QZUtils::formatPhoneAddDot(Consts::PHONE_SUPPORT));
    phone->setVisible(!QZUtils::isIOS() && !Consts::PHONE_SUPPORT.isEmpty());
    // The call picture follows the number's visibility, so the number has to be decided first.
    call->setVisible(phone->isVisible());
}

LoginView::LoginView() {
    ViewUtils::coverCanvas(bg);
    ViewUtils::alignBottom(bottomBar);
    // The figure stands on the bar's top edge, so the bar must be aligned before this.
    girl->setY(bottomBar->y() - girl->height());

    const double formWidth = loginForm->bg->width();
    const double freeWidth = Consts::GAME_WIDTH - formWidth - girl->width();
    // The width left over is shared out as 2/5 left of the form, 1/5 between form and figure, and
    // 2/5 right of the figure: 100 spare units give 40, 20 and 40.
    const QPointF formPlace(freeWidth * 2 / 5, 140 + Consts::appOffsetY / 2);
    loginForm->setPosition(formPlace);
    registerForm->setPosition(formPlace);
    ViewUtils::marTop(logo, loginForm, 4);
    // These two are resting places, where the slides in `onTween` end.
    logoX_ = formPlace.x() + (formWidth - logo->width()) / 2;
    girlX_ = formPlace.x() + formWidth + freeWidth / 5;
}

void LoginView::show() {
    setVisible(true);
    shownForm()->show();
    bottomBar->refresh();
}

void LoginView::hide() {
    setVisible(false);
    loginForm->hide();
    registerForm->hide();
}

AccountForm* LoginView::shownForm() const {
    if (registerForm->isVisible())
        return registerForm;
    return loginForm;
}

void LoginView::onTween(bool isLogin) {
    loginForm->hide();
    registerForm->hide();
    // `shownForm` reads this visibility, so it must be set before the calls below.
    registerForm->setVisible(!isLogin);
    shownForm()->show();
    Tween::fromTo(this, shownForm(), SWITCH_TIME, {.alpha = 0}, {.alpha = 1});
    Tween::fromTo(this, logo, SWITCH_TIME, {.x = -logo->width()}, {.x = logoX_, .ease = Ease::BackInOut});
    Tween::fromTo(this, girl, SWITCH_TIME, {.x = Consts::GAME_WIDTH}, {.x = girlX_, .ease = Ease::BackInOut});
}

} // namespace zelk
