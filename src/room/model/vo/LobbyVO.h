#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// "uc": the users in each room of each zone, sent as "12,0,3;5,1".
struct UserCountVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    QList<QList<int>> counts;
};

/// "pl": the players of a table.
struct PlayerListVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    QString boardName;
    QStringList names;
    LongList coins;
};

/// The request "f": asks where a player sits.
struct FindBoardVO : ISFSObjVO {
    explicit FindBoardVO(QString findingUid = {}) : findingUid(std::move(findingUid)) {}

    std::optional<DataObject> toSFSObject() const override;

    /// As typed; its leading digits count.
    QString findingUid;
};

} // namespace zelk
