/*
 * Chains two asynchronous steps, the sign-in and then the profile request, and hands the result on
 * as a signal. The second step starts only from the first one's successful outcome.
 */
#include "room/view/account/SocialAuthentication.h"

#include "platform/Literals.h"
#include "platform/Platform.h"
#include "platform/device/SocialSignIn.h"

namespace zelk {

void SocialAuthentication::initFacebook() {
    if (!platform().social->isOffered())
        return;
    const auto onSignIn = [this](SocialSignIn::Outcome outcome) {
        if (outcome == SocialSignIn::Outcome::SignedIn)
            requestProfile();
    };
    platform().social->signIn({u"public_profile"_s, u"email"_s}, {this, onSignIn});
}

void SocialAuthentication::requestProfile() {
    const auto onProfile = [this](const std::optional<QJsonObject>& profile) {
        // Listeners are called only when there is a profile to read.
        if (profile)
            fbLoginCallbackSignal_->dispatch(*profile);
    };
    platform().social->requestGraph(u"/me"_s, {this, onProfile});
}

} // namespace zelk
