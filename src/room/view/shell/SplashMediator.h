#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/shell/SplashView.h"

namespace zelk {

class Dialog;
class IApi;
struct ApiReply;
struct CheckUserDetailSaveSignal;

/// Asks whether a newer version exists, fetches the support numbers, and hands over to the login screen.
class SplashMediator : public Mediator<SplashView> {
private:
    void onRegister() override;
    void onRemove() override { check_.cancelAll(); }
    void checkVersion();
    void onVersion(const ApiReply& reply);
    void onFailure();
    void goOn();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<CheckUserDetailSaveSignal> checkUserDetailSaveSignal_;
    /// Owns the latest version request: only that one is heard.
    Scope check_;
};

} // namespace zelk
