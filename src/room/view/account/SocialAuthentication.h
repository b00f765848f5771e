#pragma once

#include "platform/events/Signal.h"
#include "platform/injection/Injector.h"

#include <QJsonObject>

namespace zelk {

/// The profile of whoever has signed in to the social network.
struct FbLoginCallbackSignal : Signal<QJsonObject> {};

/// Signs in to the social network and fetches the profile. Whatever goes wrong on the way ends it silently.
class SocialAuthentication : public Scope {
public:
    void initFacebook();

private:
    void requestProfile();

    Inject<FbLoginCallbackSignal> fbLoginCallbackSignal_;
};

} // namespace zelk
