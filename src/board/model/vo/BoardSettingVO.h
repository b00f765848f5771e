#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// The request "e": the table's settings that are to change.
struct BoardSettingVO : ISFSObjVO {
    std::optional<DataObject> toSFSObject() const override;

    bool isChanged() const {
        const std::optional<DataObject> changes = toSFSObject();
        return changes && !changes->isEmpty();
    }

    std::optional<int> stake;
    std::optional<Millis> playTime;
    std::optional<int> taiZelkKind;
    std::optional<bool> isNuoiGa;
    /// An empty one takes the lock off.
    std::optional<QString> password;
    std::optional<bool> isChuyenQuan;
    std::optional<int> gameMode;
};

} // namespace zelk
