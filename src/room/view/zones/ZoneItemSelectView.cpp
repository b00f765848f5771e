#include "room/view/zones/ZoneItemSelectView.h"

#include "components/TextFields.h"
#include "framework/QZUtils.h"
#include "platform/tween/Tween.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace zelk {

/// A landmark, whose picture bears its name, and where its count bar lies on the map.
struct Sight {
    QStringView name;
    Art art;
    QPointF bar;
};

namespace {

using Sights = std::array<Sight, ZoneItemSelectView::MAX_ROOMS>;

constexpr Sights OLD_TOWN{{
    {u"Cột Cờ", {"zones/cot_co"}, {32, 199.1}},
    {u"Nhà Thờ", {"zones/nha_tho"}, {368, 86}},
    {u"Chợ Đồng Xuân", {"zones/cho_dong_xuan"}, {629.45, 101.9}},
    {u"Phố Cổ", {"zones/pho_co"}, {23, 424}},
    {u"Cầu Long Biên", {"zones/cau_long_bien"}, {311, 395}},
    {u"Bốt Hàng Đậu", {"zones/bot_hang_dau"}, {382, 219}},
    {u"Văn Miếu", {"zones/van_mieu"}, {642, 354}},
}};

constexpr Sights NEW_TOWN{{
    {u"Sân Vận Động", {"zones/san_van_dong"}, {154, 151}},
    {u"Đài Truyền Hình", {"zones/dai_truyen_hinh"}, {25, 255}},
    {u"Hàm Cá Mập", {"zones/ham_ca_map"}, {76, 468}},
    {u"Công Viên Nước", {"zones/cong_vien_nuoc"}, {387, 85}},
    {u"Bờ Hồ", {"zones/bo_ho"}, {420, 364}},
    {u"Nhà Hát Lớn", {"zones/nha_hat_lon"}, {779, 133}},
    {u"Chùa Một Cột", {"zones/chua_mot_cot"}, {817, 317}},
}};

constexpr QSizeF TRACK{113, 12};
/// From the top of a landmark's picture to the slot for its bar.
constexpr double SIGN_HEIGHT = 30;
constexpr double FULL_ROOM = 120;
constexpr double MIN_FILL = 5;

/// A room whose name has no picture borrows the sight at its index.
const Sight& sightOf(const QString& roomName, int zone, int id) {
    const Sights& sights = zone == 1 ? OLD_TOWN : NEW_TOWN;
    const auto named = std::ranges::find(sights, QStringView(roomName), &Sight::name);
    return named != sights.end() ? *named : sights.at(id);
}

} // namespace

ZoneItemSelectView::ZoneItemSelectView(const QString& roomName, int zone, int id)
    : ZoneItemSelectView(sightOf(roomName, zone, id), roomName, zone, id) {}

ZoneItemSelectView::ZoneItemSelectView(const Sight& sight, const QString& roomName, int zone, int id)
    : zone(zone), id(id), bg(this, sight.art, {.z = -1}) {
    setName(roomName);
    setButtonMode(true);
    bg->setPosition(sight.bar + QPointF((TRACK.width() - bg->width()) / 2, -SIGN_HEIGHT));
    bar->setPosition(sight.bar);
    bar->graphics().drawRoundRect({QPointF(), TRACK}, TRACK.height(), rgba(0x24100A), stroke(1, 0xE2B24A, 0.5));
    status->setPosition(sight.bar + QPointF(1, 1));
    if (roomName != sight.name)
        repaintSign(roomName);
}

void ZoneItemSelectView::repaintSign(const QString& roomName) {
    auto* caption = addNew<TextField>(TxtFormat::avoBold(14, Colors::CREAM, TextAlign::Center), roomName);
    caption->setBackground(0x8E1D16);
    caption->setSize(TRACK.width() + 14, 23);
    caption->setPosition(bar->position() - QPointF(7, 25));
    QZUtils::truncate(caption);
}

void ZoneItemSelectView::showStatus(int count) {
    status->graphics().clear();
    if (count <= 0)
        return;
    const double height = TRACK.height() - 2;
    const double width = std::max(std::ceil(std::min(count / FULL_ROOM, 1.0) * (TRACK.width() - 2)), MIN_FILL);
    QLinearGradient gold(0, 0, 0, height);
    gold.setStops({{0, rgba(0xFFF3A6)}, {0.5, rgba(0xFFD23C)}, {1, rgba(0xF08A12)}});
    status->graphics().drawRoundRect({0, 0, width, height}, height, gold);
    Tween::killTweensOf(status);
    status->setScaleX(0);
    Tween::to(this, status, 1s, {.scaleX = 1, .delay = 300ms});
}

} // namespace zelk
