/*
 * Sets up in its constructor what the device offers: sound control on losing and regaining focus,
 * the sign-in services and push registration. A service that is not offered is skipped.
 */
#include "app/shell/DeviceUpkeep.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/device/IdentityService.h"
#include "platform/device/PushService.h"
#include "platform/device/SocialSignIn.h"
#include "room/model/MyUserModel.h"
#include "room/signals/PlayerSignals.h"

namespace zelk {

DeviceUpkeep::DeviceUpkeep() {
    Device& device = *platform().device;
    // Only the signal says false; the switches in the user model stay as they are, so that
    // activation can send them again.
    device.deactivated.add(this, [this] { soundCtrlSignal_->dispatch(false, false); });
    device.activated.add(this, [this] {
        if (me_->soundOn || me_->musicOn)
            soundCtrlSignal_->dispatch(me_->soundOn, me_->musicOn);
    });
    if (platform().social->isOffered())
        platform().social->initialise(Consts::FacebookID);
    if (platform().identity->isOffered())
        platform().identity->initialise();
    registerForPush();
}

void DeviceUpkeep::registerForPush() {
    PushService& push = *platform().push;
    if (!push.isOffered())
        return;
    // The token is only kept: nothing sends it anywhere.
    push.registered.add(this, [&push, this](const QString& token) {
        QZUtils::saveLocalStorage(u"fcmToken"_s, token);
        // The first token ends the listening, so a later one in this run is not stored.
        push.registered.remove(this);
    });
    // The listener is added first, so a token that comes at once is not missed.
    push.registerDevice(push.isIosImplementation() ? u"apns"_s : u"fcm"_s, SENDER_ID);
}

} // namespace zelk
