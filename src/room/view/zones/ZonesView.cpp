#include "room/view/zones/ZonesView.h"

#include "framework/Consts.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace zelk {
namespace {

constexpr Millis SLIDE_TIME = 300ms;

} // namespace

void ZonesView::showZone(int zone) {
    if (zoneView_ && zoneView_->zone == zone)
        return;
    for (const ZoneView* sliding : childrenOf<ZoneView>())
        Tween::completeTweensOf(sliding);

    ZoneView* old = std::exchange(zoneView_, addNew<ZoneView>(zone));
    if (!old)
        return;
    const double way = zone > old->zone ? Consts::GAME_WIDTH : -Consts::GAME_WIDTH;
    old->setMouseChildren(false);
    Tween::to(this, old, SLIDE_TIME,
              {.x = -way, .ease = Ease::Linear, .onComplete = [old] { old->removeFromParent(); }});
    Tween::from(this, zoneView_, SLIDE_TIME, {.x = way, .ease = Ease::Linear});
}

} // namespace zelk
