#pragma once

#include "room/signals/AccountSignals.h"
#include "room/view/account/AccountFormMediator.h"
#include "room/view/account/LoginView.h"

namespace zelk {

class Connections;
class Dialog;
class LoadingProgress;
class IApi;
class IReportService;
class LdrModel;
class MyUserModel;
class SceneModel;
class SocialAuthentication;
struct ApiReply;
struct CheckConnToJoinSignal;
struct FbLoginCallbackSignal;
struct LoginData;
struct LoginSignal;
struct StartupSignal;
struct UpdateInfoSuccessedSignal;
struct VerifyEmailSignal;

/// Signs the player in, by name, from memory or through the social network, and out again.
/// Every login reply, whoever asked for it, ends in `onAgressUser`.
class LoginMediator : public AccountFormMediator<LoginView> {
private:
    void onRegister() override;
    void checkUserDetailSave();
    void checkLoginData();
    void doLogin(const LoginData& data, bool shallRemember);
    void remember(const LoginData& data) const;
    void fbApiCallback(const QJsonObject& profile);
    void onAgressUser(const ApiReply& reply);
    void getInitSuccess(const ApiReply& reply);
    void refuse(const QString& message);
    void onLogout();
    void onVerifyEmail(const QString& proof);
    void updateEmailMission(const QString& proof);

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<IReportService> reportService_;
    Inject<Connections> connections_;
    Inject<SocialAuthentication> socialAuthentication_;
    Inject<LdrModel> ldrModel_;
    Inject<MyUserModel> me_;
    Inject<SceneModel> scene_;
    Inject<CheckUserDetailSaveSignal> checkUserDetailSaveSignal_;
    Inject<LoginSignal> loginSignal_;
    Inject<FbLoginCallbackSignal> fbLoginCallbackSignal_;
    Inject<LogoutSignal> logoutSignal_;
    Inject<StartupSignal> startupSignal_;
    Inject<CheckConnToJoinSignal> checkConnToJoinSignal_;
    Inject<LoginSuccessSignal> loginSuccessSignal_;
    Inject<LogoutSuccessSignal> logoutSuccessSignal_;
    Inject<KmSignal> kmSignal_;
    Inject<LoadingProgress> loading_;
    Inject<Dialog> dialog_;
    Inject<VerifyEmailSignal> verifyEmailSignal_;
    Inject<UpdateInfoSuccessedSignal> updateInfoSuccessedSignal_;
    bool signedIn_ = false;
    /// The proof of an e-mail address that came while nobody was signed in; it is sent at the next login.
    std::optional<QString> keyEmail_;
};

} // namespace zelk
