/*
 * Stacks the ways to lay down as rows, each a radio button beside a strip of cards. A row's
 * `index` is its place in `haZelkWays`, and so the number that `selectIndex` takes when the row is
 * chosen.
 */
#include "board/view/HaZelkWaySelectView.h"

#include "board/components/MeldStrip.h"

#include <algorithm>

namespace zelk {

namespace {

constexpr double ROW_HEIGHT = 140;
constexpr double ROWS_HEIGHT = 296;

} // namespace

HaZelkWaySelectRowView::HaZelkWaySelectRowView(int index, const rules::Way& way) : index(index) {
    radioSelect->setText({});
    radioSelect->setGroupName(u"HaZelkSelectGroup"_s);
    addNew<MeldStrip>(way, rules::Cards(), 530)->setX(50);
    setButtonMode(true);
}

HaZelkWaySelectView::HaZelkWaySelectView(rules::Ways ways)
    : PopupZelk(645, 434, u"Bảng Chọn Hạ Gửi"_s), haZelkWays(std::move(ways)) {
    // Counts the member, as `ways` has been moved from by now.
    const int count = static_cast<int>(haZelkWays.size());
    // Two rows need 280 and keep their full size; three need 420, so they shrink to 296 / 420,
    // about 0.70.
    const double rowScale = std::min(1.0, ROWS_HEIGHT / (count * ROW_HEIGHT));
    for (int index = 0; index < count; ++index) {
        auto* row = addNew<HaZelkWaySelectRowView>(index, haZelkWays[index]);
        row->setScale(rowScale);
        row->setPosition(35, 85 + index * ROW_HEIGHT * rowScale);
        row->radioSelect->setSelected(index == selectIndex);
    }
}

} // namespace zelk
