/*
 * Swaps zone maps with a slide. Each map has two layers under different parents, so every step,
 * from adding to sliding and removal, is done to both. The first map appears without a slide, and
 * asking for the zone already shown does nothing.
 */
#include "room/view/zones/ZonesView.h"

#include "framework/Consts.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace zelk {
namespace {

constexpr Millis SLIDE_TIME = 300ms;

/// The two layers of a map, which move as one.
std::array<DisplayObject*, 2> layersOf(ZoneView* map) {
    return {map, map->ground};
}

} // namespace

void ZonesView::showZone(int zone) {
    if (zoneView_ && zoneView_->zone == zone)
        return;
    // Slides still running jump to their end first, so that the next one does not start from a map
    // halfway across.
    for (ZoneView* sliding : childrenOf<ZoneView>())
        for (const DisplayObject* layer : layersOf(sliding))
            Tween::completeTweensOf(layer);

    // From here on the old map is held by its parent alone, until its slide ends.
    ZoneView* old = std::exchange(zoneView_, addNew<ZoneView>(zone));
    ground_->addChild(zoneView_->ground);
    if (!old)
        return;
    // From zone 1 to 2 on a canvas 960 wide, the new map starts at 960 and the old one leaves
    // towards -960.
    const double way = zone > old->zone ? Consts::GAME_WIDTH : -Consts::GAME_WIDTH;
    old->setMouseChildren(false);
    old->ground->setMouseChildren(false);
    Tween::to(this, old, SLIDE_TIME, {.x = -way, .ease = Ease::Linear, .onComplete = [old] {
                                          old->ground->removeFromParent();
                                          old->removeFromParent();
                                      }});
    Tween::to(this, old->ground, SLIDE_TIME, {.x = -way, .ease = Ease::Linear});
    for (DisplayObject* layer : layersOf(zoneView_))
        Tween::from(this, layer, SLIDE_TIME, {.x = way, .ease = Ease::Linear});
}

void ZonesView::setVisible(bool visible) {
    Sprite::setVisible(visible);
    ground_->setVisible(visible);
}

} // namespace zelk
