#pragma once

#include "platform/events/Callback.h"

#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace zelk {

/// Sign-in through the social network. This base is a platform without it: it is not offered, and every request fails
/// at once.
class SocialSignIn {
public:
    enum class Outcome { SignedIn, Cancelled, Failed };

    virtual ~SocialSignIn() = default;

    virtual bool isOffered() const { return false; }
    virtual void initialise(const QString& /*applicationId*/) {}
    virtual void signIn(const QStringList& /*permissions*/, Callback<Outcome> onDone) { onDone(Outcome::Failed); }
    /// Asks the network's graph as the user who signed in ("/me"); answers none on an error.
    virtual void requestGraph(const QString& /*path*/, Callback<std::optional<QJsonObject>> onDone) {
        onDone(std::nullopt);
    }
    /// Posts a picture with a message as the user who signed in; answers whether it was posted.
    virtual void postPicture(const QImage& /*picture*/, const QString& /*message*/, Callback<bool> onDone) {
        onDone(false);
    }
    virtual void signOut() {}
    /// What proves the sign-in to a back end; empty while nobody is signed in.
    virtual QString accessToken() const { return {}; }
};

} // namespace zelk
