#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/shell/MyUserView.h"

namespace zelk {

class IApi;
class IQZModal;
class LdrModel;
class MyUserModel;
class ViewedUser;
struct ApiReply;
struct KmSignal;
struct LogoutSuccessSignal;
struct MyUserContainerVOChangedSignal;
struct MyUserGameVOChangedSignal;
struct SceneChangedSignal;
struct ScoreChangeSignal;
struct ScoreVO;
struct UserContainerVO;

/// Keeps the player bar up to date, and asks the back end for the pay mode for as long as that is undecided.
class MyUserMediator : public Mediator<MyUserView> {
private:
    void onRegister() override;
    void showIdentity(const UserContainerVO& user);
    void showGameData();
    void showScore(const std::optional<ScoreVO>& scores, bool isScoreMode);

    /// Opens what the pay mode and the platform offer for buying coins.
    void onAddCoin();
    void checkPayState();
    void pollLater();
    void onPayState(const ApiReply& reply);

    Inject<MyUserModel> me_;
    Inject<LdrModel> ldrModel_;
    Inject<ViewedUser> viewedUser_;
    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<MyUserContainerVOChangedSignal> identityChangedSignal_;
    Inject<MyUserGameVOChangedSignal> gameDataChangedSignal_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Inject<ScoreChangeSignal> scoreChangeSignal_;
    Inject<KmSignal> kmSignal_;
    Inject<LogoutSuccessSignal> logoutSuccessSignal_;
};

} // namespace zelk
