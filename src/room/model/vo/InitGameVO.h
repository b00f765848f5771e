#pragma once

#include "framework/ISFSObjVO.h"
#include "room/model/vo/UserGameVO.h"

namespace zelk {

/// "ig": the player's game data after the server login. Reading it also replaces the zones and stakes in `Consts`.
struct InitGameVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    UserGameVO gVO;
};

/// "c": the merit points after a payment, perhaps with a message. The coins come as a user variable.
struct RefreshCoinVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    qint64 coin = 0;
    std::optional<int> vip;
    std::optional<QString> msg;
};

/// "fc": how many free-coin gifts are left after one was taken.
struct FreeCoinVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override { giftCount = o.require<int>(u"g"_s); }

    int giftCount = 0;
};

} // namespace zelk
