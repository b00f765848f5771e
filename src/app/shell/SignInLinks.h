#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class IApi;
class IQZModal;
class MyUserModel;
struct FirebaseAuthSucceededSignal;
struct VerifyEmailSignal;

/// The app was opened from a sign-in link that the identity service sent by mail: the link proves the address.
class SignInLinks : public ShellJob {
public:
    SignInLinks();

    /// The number after "task=", or 0.
    static int taskOf(const QString& link);

private:
    void onLink(const QString& link);
    void onProof(const QString& link, const QString& proof);

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<MyUserModel> me_;
    Inject<VerifyEmailSignal> verifyEmailSignal_;
    Inject<FirebaseAuthSucceededSignal> firebaseAuthSucceededSignal_;
};

} // namespace zelk
