/*
 * Brings every way of signing in to one end. Typed, remembered and social logins, and replies that
 * arrive by signal, all finish in `onAgressUser`, which fills the models, starts the join and
 * hides the screen, or hands a refusal to `refuse`. An email proof may arrive before sign-in and
 * waits in `keyEmail_` until then. `onLogout` undoes the session's state so that the next player
 * starts afresh.
 */
#include "room/view/account/LoginMediator.h"

#include "components/Dialog.h"
#include "framework/AnalyticLogEvent.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "mission/MissionSignals.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/services/Connections.h"
#include "room/services/IApi.h"
#include "room/services/IReportService.h"
#include "room/signals/SessionSignals.h"
#include "room/view/account/SocialAuthentication.h"

namespace zelk {
namespace {

constexpr StaticText SOCIAL_ID_KEY = u"fbUid";
constexpr StaticText SOCIAL_FAILED = u"Đăng nhập qua Facebook có lỗi\nBạn vui lòng chọn hình thức đăng nhập khác";

} // namespace

// In `onTween`, true brings the login form and false the registration form.
void LoginMediator::onRegister() {
    LoginFormView* login = view()->loginForm;
    RegisterFormView* registration = view()->registerForm;
    submitOn(login->btnLogin, login->txtPass, [this] { checkLoginData(); });
    addClickListener(login->btnBackToRegister, [this] { view()->onTween(false); });
    addClickListener(registration->btnBackToLogin, [this] { view()->onTween(true); });
    for (DisplayObject* button : {login->btnLoginFacebook.get(), registration->btnLoginFacebook.get()})
        addClickListener(button, [this] { socialAuthentication_->initFacebook(); });
    addClickListener(view()->bottomBar->phone, [] { QZUtils::dial(Consts::PHONE_SUPPORT); });

    checkUserDetailSaveSignal_->add(this, &LoginMediator::checkUserDetailSave);
    loginSignal_->add(this, &LoginMediator::onAgressUser);
    fbLoginCallbackSignal_->add(this, &LoginMediator::fbApiCallback);
    logoutSignal_->add(this, &LoginMediator::onLogout);
    verifyEmailSignal_->add(this, &LoginMediator::onVerifyEmail);

    view()->onTween(true);
    // The screen stays hidden until `checkUserDetailSave` finds nothing to sign in with, or a
    // login is refused.
    view()->hide();
}

// Signs in silently when both name and password are stored. With either missing the screen is
// shown, the name filled in if known. Text already in the password field holds the automatic login
// back.
void LoginMediator::checkUserDetailSave() {
    const QString name = QZUtils::username().value_or(QString());
    const std::optional<QString> password = QZUtils::pass();
    if (!name.isEmpty())
        view()->loginForm->txtUsername->setText(name);
    if (name.isEmpty() || !password)
        view()->show();
    else if (view()->loginForm->txtPass->text().isEmpty())
        doLogin({name, *password}, false);
}

void LoginMediator::checkLoginData() {
    const LoginFormView* form = view()->loginForm;
    const LoginData typed{form->txtUsername->text(), form->txtPass->text()};
    if (typed.username.isEmpty())
        refuse(u"Bạn chưa nhập tên tài khoản"_s);
    else if (typed.pass.isEmpty())
        refuse(u"Bạn chưa nhập mật khẩu"_s);
    else
        doLogin(typed, form->chkRemember->isSelected());
}

// The data is copied into the handler, because the reply comes after this call has returned.
// Credentials are stored only once the back end has accepted them.
void LoginMediator::doLogin(const LoginData& data, bool shallRemember) {
    const auto onReply = [this, data, shallRemember](const ApiReply& reply) {
        if (reply.isOk() && shallRemember)
            remember(data);
        onAgressUser(reply);
    };
    api_->login(data, {this, onReply, [this] { refuse(QZMsg::LoginFail); }});
}

// The current invitation, music and sound switches are stored along with the credentials.
void LoginMediator::remember(const LoginData& data) const {
    QZUtils::setUsername(data.username);
    QZUtils::setPass(data.pass);
    QZUtils::setMoiChoi(me_->invitableOn);
    QZUtils::setNhacNen(me_->musicOn);
    QZUtils::setNhacAction(me_->soundOn);
}

void LoginMediator::fbApiCallback(const QJsonObject& profile) {
    // An "error" key counts whatever its value, and a profile without an id cannot identify
    // anyone.
    if (profile.contains(u"error") || !Json::isPresent(profile[u"id"]))
        return refuse(SOCIAL_FAILED);
    const FbLoginData data{Json::toText(profile[u"id"]), Json::toText(profile[u"email"]),
                           Json::toText(profile[u"name"]), Json::toText(profile[u"gender"])};
    QZUtils::saveLocalStorage(SOCIAL_ID_KEY, data.fbUid);
    const auto onReply = [this](const ApiReply& reply) {
        AnalyticLogEvent::onLoginFbSuccess();
        onAgressUser(reply);
    };
    api_->fbLogin(data, {this, onReply, [this] { refuse(SOCIAL_FAILED); }});
}

void LoginMediator::onAgressUser(const ApiReply& reply) {
    if (!reply.isOk())
        return refuse(reply.reason());
    AnalyticLogEvent::onLoginSuccess();
    // The models take the reply before any signal goes out, so the listeners of the startup, join
    // and success signals find them filled.
    ldrModel_->init(reply.json);
    startupSignal_->dispatch();
    scene_->goEntrance();
    checkConnToJoinSignal_->dispatch();
    loginSuccessSignal_->dispatch();
    view()->hide();
    reportService_->initData({this, &LoginMediator::getInitSuccess});
    // From here on a proof is sent at once instead of being kept.
    signedIn_ = true;
    // Sent once: a reload signs in again, and must not send it a second time.
    if (const std::optional<QString> proof = std::exchange(keyEmail_, std::nullopt))
        updateEmailMission(*proof);
}

// Before sign-in only the latest proof is kept; a second one replaces the first.
void LoginMediator::onVerifyEmail(const QString& proof) {
    if (signedIn_)
        updateEmailMission(proof);
    else
        keyEmail_ = proof;
}

void LoginMediator::updateEmailMission(const QString& proof) {
    loading_->show();
    const QJsonObject body{{u"type"_s, 5}, {u"value"_s, proof}, {u"idToken"_s, QJsonValue::Null}};
    const auto onReply = [this](const ApiReply& reply) {
        loading_->hide();
        // Without mission data it is unknown whether an email was there before, so neither message
        // is shown.
        if (reply.isOk() && me_->fixMissionData) {
            // An empty email in the mission data means that this is the first one, and only then
            // does the message mention the reward.
            const bool hadEmail = !Json::toText((*me_->fixMissionData)[u"email"]).isEmpty();
            dialog_->show(hadEmail ? u"Cập nhật Email thành công."_s
                                   : u"Cập nhật Email thành công. \n Bạn nhận được 1.000.000 Bảo từ Nhiệm vụ."_s);
        } else if (reply.isRefused()) {
            dialog_->show(reply.reason());
        }
        updateInfoSuccessedSignal_->dispatch(1);
    };
    api_->updateDataMission(body,
                            {this, onReply, [this] {
                                 // Hidden on this path too, or the progress display would stay up
                                 // after a failed request.
                                 loading_->hide();
                                 dialog_->show(u"Cập nhập thông tin cá nhân không thành công. Vui lòng thử lại sau."_s);
                             }});
}

void LoginMediator::getInitSuccess(const ApiReply& reply) {
    // A reply without the number leaves the total as it was.
    ldrModel_->totalPlay = Json::toInt(reply[u"app"][u"t"], ldrModel_->totalPlay);
    // "wave" numbers the running promotion. Only an explicit 0 says that there is none.
    if (Json::toLong(reply[u"wave"], -1) != 0)
        kmSignal_->dispatch();
}

// A refusal can come while the screen is hidden, as after an automatic login, so it is shown
// before the message box goes over it.
void LoginMediator::refuse(const QString& message) {
    view()->show();
    showOver(view()->shownForm(), message);
}

void LoginMediator::onLogout() {
    // Cleared with the kept proof, so that neither sends one player's email proof under the next
    // player's account.
    signedIn_ = false;
    keyEmail_.reset();
    me_->fixMissionData.reset();
    modal_->hideAll();
    QZUtils::saveLocalStorage(SOCIAL_ID_KEY, {});
    ldrModel_->isShowNotice = false;
    connections_->disconnect();
    // The name stays stored. The next `checkUserDetailSave` therefore fills it in and shows the
    // form instead of signing in again.
    QZUtils::removePass();
    scene_->cancelJoin();

    LoginFormView* login = view()->loginForm;
    RegisterFormView* registration = view()->registerForm;
    if (const auto name = QZUtils::username())
        login->txtUsername->setText(*name);
    for (NativeText* password :
         {login->txtPass.get(), registration->txtPass.get(), registration->txtRepassword.get()}) {
        // The registration form's two password inputs are emptied as well. An empty login password
        // also lets a later automatic login proceed.
        password->setText({});
        // Masks the input again in case its text had been made visible.
        password->setDisplayAsPassword(true);
    }
    view()->show();
    view()->onTween(true);
    login->dispatchEvent(MouseEvent(MouseEvent::CLICK)); // Like any tap beside the menu, this closes it.
    AnalyticLogEvent::onLogoutSuccess();
    // Goes out last, when the connections, the pending join and the form are already reset.
    logoutSuccessSignal_->dispatch();
}

} // namespace zelk
