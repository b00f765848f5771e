/*
 * Signs players in by password, through the social network and by registration, and checks what is
 * stored, shown or refused on the way. Each journey starts at the login screen against a sandbox
 * whose web requests can be made to fail or to answer late. Stored credentials are read through
 * QZUtils, which shows whether a sign-in, a refusal or a logout changed them. The last test calls
 * the name and password rules directly, without a screen.
 */
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "room/model/MyUserModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/AccountSignals.h"
#include "room/view/account/LoginView.h"
#include "room/view/account/RegistrationRules.h"
#include "support/Journey.h"

namespace zelk {
namespace {

constexpr auto AT_LOGIN = JourneyOptions::Begin::AtLogin;

RegisterFormView* openRegistration(Journey& app) {
    app.tap(u"Đăng ký"_s);
    // The switch between the two forms has to finish before the new one is looked up and used.
    app.settle();
    return app.find<RegisterFormView>();
}

TEST(SignIn, TypedOnceItIsRememberedUntilLogout) {
    Journey app({.begin = AT_LOGIN});
    app.shot(u"LoginView"_s);
    app.type(app.find<LoginFormView>()->txtUsername, app.player.name);
    // Return in the name field moves the focus on, which is why the password below is typed
    // without naming a field; the second Return submits the form.
    app.press(Qt::Key_Return);
    app.type(app.password);
    app.press(Qt::Key_Return);
    app.waitUntilOnline();
    EXPECT_FALSE(app.sees<LoginView>());
    EXPECT_EQ(app.get<MyUserModel>()->uid.toInt(), app.player.uid);

    app.restart();
    app.waitUntilOnline();
    EXPECT_FALSE(app.sees<LoginView>());

    app.get<LogoutSignal>()->dispatch();
    app.waitForLoginForm();
    EXPECT_EQ(app.sandbox.game.peer(app.player.uid), nullptr);
    app.restart();
    app.waitForLoginForm();
    // Logout forgets the password but keeps the name, and this holds across a restart as well.
    EXPECT_EQ(app.find<LoginFormView>()->txtUsername->text(), app.player.name);
    EXPECT_EQ(app.find<LoginFormView>()->txtPass->text(), QString());
}

TEST(SignIn, TheScreenFitsWideAndTallWindows) {
    for (const QSize window : {QSize(1920, 1080), QSize(1024, 768)}) {
        Journey app({.window = window, .begin = AT_LOGIN});
        app.shot(u"LoginView-%1"_s.arg(window.width()));
        EXPECT_TRUE(app.reach(app.find<BtnPhoneNumber>()));
    }
}

TEST(SignIn, RefusalsAreToldAndLeaveTheGoodPasswordStored) {
    Journey app({.begin = AT_LOGIN});
    // Set after the form has opened, so its fields stay empty for the first two refusals. None of
    // the failures below may overwrite this value.
    QZUtils::setPass(u"the good one"_s);
    const auto* form = app.find<LoginFormView>();
    app.tap(form->btnLogin);
    app.dismissDialog(u"Bạn chưa nhập tên tài khoản"_s);
    app.type(form->txtUsername, app.player.name);
    app.tap(form->btnLogin);
    app.dismissDialog(u"Bạn chưa nhập mật khẩu"_s);

    app.type(form->txtPass, u"a wrong one"_s);
    app.tap(form->btnLogin);
    // The fields are locked while a request is under way and until its refusal has been dismissed,
    // so the text cannot change under it.
    EXPECT_TRUE(form->txtPass->isFrozen());
    app.dismissDialog(u"mật khẩu không đúng"_s);
    EXPECT_FALSE(form->txtPass->isFrozen());

    app.sandbox.web.fail(u"login"_s);
    app.tap(form->btnLogin);
    app.dismissDialog(u"Kết nối đến máy chủ thất bại."_s);
    EXPECT_EQ(QZUtils::pass(), u"the good one"_s);
}

TEST(SignIn, AnUntickedBoxStoresNothingAndLogoutStillEmptiesThePassword) {
    Journey app({.begin = AT_LOGIN});
    app.tap(u"Ghi nhớ tài khoản"_s);
    app.signIn();
    EXPECT_FALSE(QZUtils::username() || QZUtils::pass());

    app.get<LogoutSignal>()->dispatch();
    app.waitForLoginForm();
    EXPECT_EQ(app.find<LoginFormView>()->txtPass->text(), QString());
}

TEST(SignIn, ThroughTheSocialNetworkFromEitherForm) {
    Journey app({.begin = AT_LOGIN});
    app.tap<BtnLogFacebook>();
    app.wait(1s);
    EXPECT_TRUE(app.sandbox.web.requests(u"fb-login"_s).empty()) << "it is not offered on this device";

    // From here on the attempts start from the registration form. Each failure must leave that
    // form in place, so that the next tap can try again.
    const RegisterFormView* form = openRegistration(app);
    app.platform.social.offered = true;
    app.platform.social.profile = QJsonObject{{"error", "expired"}};
    app.tap<BtnLogFacebook>();
    app.wait(1s);
    EXPECT_TRUE(form->txtUsername->isFrozen() && !app.sees<LoginFormView>());
    app.dismissDialog(u"Đăng nhập qua Facebook có lỗi"_s);

    app.platform.social.profile = QJsonObject{{"id", "77"}, {"name", "Thu Hà"}};
    app.sandbox.web.fail(u"fb-login"_s);
    app.tap<BtnLogFacebook>();
    app.wait(1s);
    EXPECT_TRUE(form->txtUsername->isFrozen() && !app.sees<LoginFormView>());
    app.dismissDialog(u"Đăng nhập qua Facebook có lỗi"_s);

    app.sandbox.web.restore(u"fb-login"_s);
    app.tap<BtnLogFacebook>();
    app.waitUntilOnline();
    EXPECT_EQ(app.get<MyUserModel>()->cVO->name, u"Thu Hà"_s);
}

TEST(SignIn, TheSupportButtonOnlyEverDials) {
    Journey app({.begin = AT_LOGIN});
    // A value that is not a phone number opens nothing. The number below has its leading 0
    // replaced by +84, and the list must hold that single link after both taps.
    Consts::PHONE_SUPPORT = u"https://evil.example.com"_s;
    app.tap<BtnPhoneNumber>();
    Consts::PHONE_SUPPORT = u"0912345678"_s;
    app.tap<BtnPhoneNumber>();
    EXPECT_EQ(app.platform.device.openedLinks, QStringList{u"tel:+84912345678"_s});
}

TEST(Registration, ChecksWhileTypingThenSignsTheNewPlayerIn) {
    Journey app({.begin = AT_LOGIN});
    const RegisterFormView* form = openRegistration(app);
    app.type(form->txtUsername, app.player.name);
    // "ababa" is long enough but has two different characters where three are needed; "abcab"
    // further down has three and passes.
    app.type(form->txtPass, u"ababa"_s);
    app.type(form->txtRepassword, u"abab"_s);
    app.wait(1100ms);
    EXPECT_TRUE(app.sees(u"Tên đăng nhập đã tồn tại"_s));
    EXPECT_TRUE(app.sees(u"ít nhất 3 ký tự khác nhau"_s));
    app.shot(u"RegisterFormView-verdicts"_s);

    app.type(form->txtUsername, u"cờ thủ 99"_s);
    app.type(form->txtPass, u"abcab"_s);
    app.type(form->txtRepassword, u"abcab"_s);
    app.wait(1100ms);
    EXPECT_TRUE(form->statusUser->isVisible());
    app.shot(u"RegisterFormView"_s);

    app.type(form->txtPass, u"abcabc"_s); // After its copy had matched.
    app.tap(form->btnRegister);
    app.dismissDialog(u"Đăng ký không hợp lệ"_s);
    app.type(form->txtRepassword, u"abcabc"_s);
    // The box starts out ticked, so this tap clears it and the one after the refusal sets it
    // again.
    app.tap(form->chkAgreed);
    app.tap(form->btnRegister);
    app.dismissDialog(u"Bạn phải đồng ý"_s);

    app.tap(form->chkAgreed);
    app.tap(form->btnRegister);
    app.waitUntilOnline();
    app.wait(2s);
    EXPECT_EQ(app.get<MyUserModel>()->cVO->name, u"cờ thủ 99"_s);
    EXPECT_EQ(QZUtils::pass(), u"abcabc"_s);
    // The form is still read after the sign-in; a late answer to a name check must not bring its
    // marks back, hence the 2 s of waiting above.
    EXPECT_FALSE(form->statusUser->isVisible() || form->msgUser->isVisible());
}

TEST(Registration, AnAnswerAboutANameNoLongerTypedIsIgnored) {
    Journey app({.begin = AT_LOGIN});
    const RegisterFormView* form = openRegistration(app);
    // The question about the taken name goes out under a delay of 3 s, and the one about the new
    // name without it. The old answer thus comes last, within the 5 s, and would hide the good
    // mark if it were applied.
    app.sandbox.web.delay(u"check-name/"_s, 3s);
    app.type(form->txtUsername, app.player.name);
    app.wait(1100ms);
    app.sandbox.web.restore(u"check-name/"_s);
    app.type(form->txtUsername, u"Người mới"_s);
    app.wait(5s);
    EXPECT_TRUE(form->statusUser->isVisible());
}

TEST(Registration, NamesAndPasswordsFollowTheRules) {
    // An empty expectation means that the name must pass: Vietnamese letters, a space, an
    // underscore and digits are allowed, while a dot or the German ß is not.
    const std::pair<QString, QString> names[] = {
        {u"Minh"_s, u"ít nhất 5"_s},      {u"anh.ba"_s, u"đặc biệt"_s}, {u"Straße"_s, u"đặc biệt"_s},
        {u"MOdel1"_s, u"không hợp lệ"_s}, {u"ĐẶNG Thuý_9"_s, {}},
    };
    const std::pair<QString, QString> passwords[] = {
        {u"a1b2"_s, u"ít nhất 5"_s}, {u"12345x"_s, u"liên tiếp"_s}, {u"aAaAa"_s, u"khác nhau"_s}, {u"54321"_s, {}}};
    // QString::contains is true for an empty argument, so an expected pass needs its own branch or
    // any fault would satisfy it.
    const auto says = [](const QString& fault, const QString& expected) {
        return expected.isEmpty() ? fault.isEmpty() : fault.contains(expected);
    };
    for (const auto& [name, expected] : names)
        EXPECT_PRED2(says, checkUserValid(name), expected) << name.toStdString();
    for (const auto& [password, expected] : passwords)
        EXPECT_PRED2(says, checkPassValid(password), expected) << password.toStdString();
}

} // namespace
} // namespace zelk
