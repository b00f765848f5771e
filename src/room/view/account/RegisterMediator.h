#pragma once

#include "room/view/account/AccountFormMediator.h"
#include "room/view/account/RegisterFormView.h"

namespace zelk {

class IApi;
struct ApiReply;
struct LoginSignal;
struct RegisterData;

/// Checks the registration form while the player types, sends it, and has the new account signed in.
class RegisterMediator : public AccountFormMediator<RegisterFormView> {
private:
    void onRegister() override;
    void checkAfterPause(NativeText* input, Connection& pending, bool (RegisterMediator::*check)());
    bool checkUser();
    bool checkPass();
    bool checkRetyped();
    void onNameChecked(const QString& name, bool isTaken);
    void createAcc();
    void onRegSuccess(const ApiReply& reply, const RegisterData& sent);

    Inject<IApi> api_;
    Inject<LoginSignal> loginSignal_;
    /// The name that the back end was last asked about.
    std::optional<QString> askedName_;
    bool askedNameIsTaken_ = false;
    Connection userCheck_;
    Connection passCheck_;
    Connection retypedCheck_;
};

} // namespace zelk
