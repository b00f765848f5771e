#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// One user of a list of candidates or of idle players.
struct WaitingUserVO : ISFSObjVO {
    /// The triple at `index`: id, name, coins. None when any of them is missing or of another type.
    static std::optional<WaitingUserVO> fromSFSArray(const DataArray& array, int index);

    /// "n": with "i" only the id of a user who has left; otherwise "a", the triple of one who has come.
    void fromSFSObject(const DataObject& o) override;

    /// One who left has no name.
    bool hasLeft() const { return name.isEmpty(); }

    int id = 0;
    QString name;
    qint64 coin = 0;
};

/// "tl" and "+": users who came, as flat triples under "v", and the ids of those who left, under "i".
struct WaitingUsersVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    std::vector<WaitingUserVO> users;
    IntList leaveUids;
};

} // namespace zelk
