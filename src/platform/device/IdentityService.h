#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Signal.h"

#include <QString>
#include <optional>

namespace zelk {

/// Proves that a phone number or an e-mail address is the player's. This base is a platform without the service: it is
/// not offered, and every request fails at once.
class IdentityService {
public:
    /// The service's proof, for the web back end; none when it was refused.
    using Proof = std::optional<QString>;

    virtual ~IdentityService() = default;

    virtual bool isOffered() const { return false; }
    virtual void initialise() {}

    /// Sends a code by SMS to a number in international form; answers whether it is on its way.
    virtual void sendPhoneCode(const QString& /*number*/, Callback<bool> onSent) { onSent(false); }
    virtual void verifyPhoneCode(const QString& /*code*/, Callback<Proof> onDone) { onDone(std::nullopt); }

    /// With a `userName`, the link is one for resetting that user's password.
    virtual void sendEmailLink(const QString& /*address*/, const QString& /*userName*/, Callback<bool> onSent) {
        onSent(false);
    }
    virtual void signInWithEmailLink(const QString& /*link*/, Callback<Proof> onDone) { onDone(std::nullopt); }

    /// The phone read the code from the SMS by itself; with the proof.
    Signal<QString> phoneVerified;
    /// The app was opened from a sign-in link; with the link.
    Signal<QString> openedFromLink;
};

} // namespace zelk
