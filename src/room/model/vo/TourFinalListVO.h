#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// One running table of the final.
struct TourFinalVO {
    int boardID = 0;
    QStringList names;
    int spectatorCount = 0;
};

/// "z": the running tables of the final, as three parallel lists.
struct TourFinalListVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    std::vector<TourFinalVO> boards;
};

} // namespace zelk
