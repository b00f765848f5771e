/*
 * Looks up a VIP grade by merit points or by id in one constant table; fromScore() finds a
 * position and hands it to fromId(), which clamps it.
 */
#include "room/model/vo/VipType.h"

#include <algorithm>

namespace zelk {
namespace {

// A row's position must equal its id, and scoreMin must rise from row to row, since the lookups
// rely on both.
constexpr VipType GRADES[] = {
    {0, u"VIP0", 0, 200, 0, false, u"0%"},
    {1, u"VIP1", 200, 500, 0, true, u"10%"},
    {2, u"VIP2", 500, 1000, 50'000'000, true, u"30%"},
    {3, u"VIP3", 1000, 1500, 100'000'000, true, u"50%"},
    {4, u"VIP4", 1500, 2000, 150'000'000, true, u"70%"},
    {5, u"VIP5", 2000, 3000, 200'000'000, true, u"90%"},
    {6, u"VIP6", 3000, 4000, 300'000'000, true, u"100%"},
    {7, u"VIP7", 4000, 5000, 400'000'000, true, u"110%"},
    {8, u"VIP8", 5000, 10'000, 500'000'000, true, u"120%"},
    {9, u"VIP9", 10'000, 10'000, 1'000'000'000, true, u"150%"},
};

} // namespace

std::span<const VipType> VipType::all() {
    return GRADES;
}

const VipType& VipType::fromScore(int score) {
    // Takes the last grade whose scoreMin is reached: for 750 points the first row above is 3, and
    // 3 - 1 gives VIP2. A negative score gives -1, which fromId() raises to 0.
    return fromId(static_cast<int>(std::ranges::upper_bound(GRADES, score, {}, &VipType::scoreMin) - GRADES) - 1);
}

const VipType& VipType::fromId(int id) {
    return GRADES[std::clamp<int>(id, 0, std::size(GRADES) - 1)];
}

} // namespace zelk
