#pragma once

#include "framework/StaticText.h"

#include <span>

namespace zelk {

/// One VIP grade, earned by merit points.
struct VipType {
    int id;
    StaticText vipName;
    int scoreMin;
    int scoreMax;
    /// The most that the grade may borrow.
    qint64 debt;
    /// May give coins to other players.
    bool transferable;
    /// The bonus on each top-up.
    StaticText kmNap;

    static std::span<const VipType> all();
    static const VipType& fromScore(int score);
    /// An id outside the table gives the nearest grade.
    static const VipType& fromId(int id);
};

} // namespace zelk
