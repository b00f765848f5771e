#pragma once

#include "platform/injection/Injector.h"
#include "room/signals/PlayerSignals.h"

namespace zelk {

/// The player whose information popup is open or on its way. Every place that shows a player opens it through here.
class ViewedUser {
public:
    /// Does nothing when it is that player already. The address is 0 where it is not known.
    void open(const QString& playerUid, qint64 playerIp = 0) {
        if (isViewingUser(playerUid))
            return;
        uid = playerUid;
        ip = playerIp;
        viewUserDetailSignal_->dispatch();
    }

    bool isViewingUser(const QString& playerUid) const { return uid == playerUid; }
    void setViewingNoneUser() { uid.reset(); }

    std::optional<QString> uid;
    qint64 ip = 0;

private:
    Inject<ViewUserDetailSignal> viewUserDetailSignal_;
};

} // namespace zelk
