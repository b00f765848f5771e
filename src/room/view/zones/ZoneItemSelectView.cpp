/*
 * Draws one room of a zone map as a landmark picture, a sign and a count bar, all placed from a
 * single point in the sight tables. The public constructor looks up the sight and hands it to the
 * private one, which builds the parts and writes the room's name over the sign if the sign bears
 * another. After that only the bar's fill changes, redrawn by showStatus for each new count.
 */
#include "room/view/zones/ZoneItemSelectView.h"

#include "components/TextFields.h"
#include "framework/QZUtils.h"
#include "platform/tween/Tween.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace zelk {

/// A landmark, its sign, which bears its name, and where the sign's count bar lies on the map.
struct Sight {
    QStringView name;
    Art art;
    Art sign;
    QPointF bar;
};

namespace {

using Sights = std::array<Sight, ZoneItemSelectView::MAX_ROOMS>;

// The order counts for rooms whose name is not in the table: an unknown room with index 2 gets the
// third entry.
constexpr Sights OLD_TOWN{{
    {u"Cột Cờ", {"zones/cot_co"}, {"zones/cot_co_sign"}, {32, 199.1}},
    {u"Nhà Thờ", {"zones/nha_tho"}, {"zones/nha_tho_sign"}, {368, 86}},
    {u"Chợ Đồng Xuân", {"zones/cho_dong_xuan"}, {"zones/cho_dong_xuan_sign"}, {629.45, 101.9}},
    {u"Phố Cổ", {"zones/pho_co"}, {"zones/pho_co_sign"}, {23, 424}},
    {u"Cầu Long Biên", {"zones/cau_long_bien"}, {"zones/cau_long_bien_sign"}, {311, 395}},
    {u"Bốt Hàng Đậu", {"zones/bot_hang_dau"}, {"zones/bot_hang_dau_sign"}, {382, 219}},
    {u"Văn Miếu", {"zones/van_mieu"}, {"zones/van_mieu_sign"}, {642, 354}},
}};

constexpr Sights NEW_TOWN{{
    {u"Sân Vận Động", {"zones/san_van_dong"}, {"zones/san_van_dong_sign"}, {154, 151}},
    {u"Đài Truyền Hình", {"zones/dai_truyen_hinh"}, {"zones/dai_truyen_hinh_sign"}, {25, 255}},
    {u"Hàm Cá Mập", {"zones/ham_ca_map"}, {"zones/ham_ca_map_sign"}, {76, 468}},
    {u"Công Viên Nước", {"zones/cong_vien_nuoc"}, {"zones/cong_vien_nuoc_sign"}, {387, 85}},
    {u"Bờ Hồ", {"zones/bo_ho"}, {"zones/bo_ho_sign"}, {420, 364}},
    {u"Nhà Hát Lớn", {"zones/nha_hat_lon"}, {"zones/nha_hat_lon_sign"}, {779, 133}},
    {u"Chùa Một Cột", {"zones/chua_mot_cot"}, {"zones/chua_mot_cot_sign"}, {817, 317}},
}};

constexpr QSizeF TRACK{113, 12};
/// From the top of a landmark's picture, which is its sign's, to the slot for the bar.
constexpr double SIGN_HEIGHT = 30;
constexpr double FULL_ROOM = 120;
constexpr double MIN_FILL = 5;

/// A room whose name has no picture borrows the sight at its index.
const Sight& sightOf(const QString& roomName, int zone, int id) {
    // Every zone but 1 uses the second table. A matching name wins over the index, and without a
    // match an index outside the table makes at() throw.
    const Sights& sights = zone == 1 ? OLD_TOWN : NEW_TOWN;
    const auto named = std::ranges::find(sights, QStringView(roomName), &Sight::name);
    return named != sights.end() ? *named : sights.at(id);
}

} // namespace

ZoneItemSelectView::ZoneItemSelectView(const QString& roomName, int zone, int id)
    : ZoneItemSelectView(sightOf(roomName, zone, id), roomName, zone, id) {}

ZoneItemSelectView::ZoneItemSelectView(const Sight& sight, const QString& roomName, int zone, int id)
    : zone(zone), id(id), bg(make<SimpleButton>(sight.art)), sign(this, sight.sign, {.z = -1}) {
    setName(roomName);
    setButtonMode(true);
    // Centres a picture on the track and puts its top 30 above it: for a bar at (368, 86), a
    // picture 133 wide goes to (358, 56). The landmark and its sign get the same coordinates
    // though they end up under different parents.
    const auto placeOverBar = [&](DisplayObject* picture) {
        picture->setPosition(sight.bar + QPointF((TRACK.width() - picture->width()) / 2, -SIGN_HEIGHT));
    };
    placeOverBar(bg);
    placeOverBar(sign);
    bar->setPosition(sight.bar);
    bar->graphics().drawRoundRect({QPointF(), TRACK}, TRACK.height(), rgba(0x24100A), stroke(1, 0xE2B24A, 0.5));
    // One pixel in from the track's edge, which matches the fill's size of at most 111 by 10 in a
    // track of 113 by 12.
    status->setPosition(sight.bar + QPointF(1, 1));
    if (roomName != sight.name)
        repaintSign(roomName);
}

// Covers the painted name with a caption 127 wide, 7 over the track on either side, that ends 2
// above it. The bar has to be placed before this, and the caption needs its size before the text
// is cut to fit.
void ZoneItemSelectView::repaintSign(const QString& roomName) {
    auto* caption = addNew<TextField>(TxtFormat::avoBold(14, Colors::CREAM, TextAlign::Center), roomName);
    caption->setBackground(0x8E1D16);
    caption->setSize(TRACK.width() + 14, 23);
    caption->setPosition(bar->position() - QPointF(7, 25));
    QZUtils::truncate(caption);
}

void ZoneItemSelectView::showStatus(int count) {
    // Clearing comes first, so a count of zero or less leaves an empty track.
    status->graphics().clear();
    if (count <= 0)
        return;
    const double height = TRACK.height() - 2;
    // A room counts as full at 120. 30 players give 27.75, rounded up to 28; 1 player gives 1,
    // raised to 5 so that the bar can be seen; 120 or more give the full 111.
    const double width = std::max(std::ceil(std::min(count / FULL_ROOM, 1.0) * (TRACK.width() - 2)), MIN_FILL);
    QLinearGradient gold(0, 0, 0, height);
    gold.setStops({{0, rgba(0xFFF3A6)}, {0.5, rgba(0xFFD23C)}, {1, rgba(0xF08A12)}});
    status->graphics().drawRoundRect({0, 0, width, height}, height, gold);
    // A count may arrive while the last one is still growing; without this, two tweens would drive
    // the same scale.
    Tween::killTweensOf(status);
    status->setScaleX(0);
    Tween::to(this, status, 1s, {.scaleX = 1, .delay = 300ms});
}

} // namespace zelk
