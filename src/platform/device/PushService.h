#pragma once

#include "platform/events/Signal.h"

#include <QString>

namespace zelk {

/// Registration for push notifications. This base is a platform without them: it is not offered, and registering does
/// nothing.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isOffered() const { return false; }
    virtual bool isIosImplementation() const { return false; }
    /// `serviceKind` is "apns" or "fcm". Answered later by `registered` or `registrationFailed`.
    virtual void registerDevice(const QString& /*serviceKind*/, const QString& /*senderId*/) {}

    /// With the device's token.
    Signal<QString> registered;
    Signal<> registrationFailed;
};

} // namespace zelk
