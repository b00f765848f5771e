#pragma once

#include "platform/Literals.h"
#include "room/services/ApiReply.h"

namespace zelk {

/// Reports other players, and keeps the list of avatars that this player has blocked.
class IReportService {
public:
    virtual ~IReportService() = default;

    /// Fetches the blocked list, and passes on the whole reply if it is "OK".
    virtual void initData(const Callback<ApiReply>& callback = {}) = 0;
    virtual const QList<int>& blockAvatarList() const = 0;
    bool isBlockedAvatar(int uid) const { return blockAvatarList().contains(uid); }

    /// An accepted report also blocks the avatar. One that is blocked already is not reported.
    virtual void reportAvatar(int uid) = 0;
    virtual void reportUserName(int uid) = 0;
    /// Blocks the avatar, or lifts its block.
    virtual void blockAvatar(int uid) = 0;

    /// What to hand to `QZUtils::loadAvatar`. Type "m" is the larger picture, "s" the smaller.
    virtual QString getAvatarUrl(int uid, const QString& type = u"m"_s, qint64 date = -1) const = 0;
};

} // namespace zelk
