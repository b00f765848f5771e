/*
 * Builds the map of one zone in two layers: a ground with the sea, the island, the landmarks and
 * trees, and the view itself with the signs. setRooms can be called again, as it empties both
 * containers before it fills them.
 */
#include "room/view/zones/ZoneView.h"

#include "framework/Consts.h"
#include "framework/ImgResource.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

struct Tree {
    int zone;
    Art art;
    QPointF place;
    bool isBehindLandmarks = false;
};

constexpr Tree ZONES_TREE[] = {
    {1, {"zones/cay1"}, {290, 130}, true},
    {1, {"zones/cay2"}, {170, 515}},
    {1, {"zones/cay3"}, {540, 510}},
    {2, {"zones/cay4"}, {286, 205}},
};

} // namespace

ZoneView::ZoneView(int zone) : zone(zone) {
    const bool isBigStakes = zone - Consts::startZone == 1;
    bg->setPicture(isBigStakes ? ImgResource::zone_zelk_2 : ImgResource::zone_zelk_1);
    ViewUtils::coverCanvas(bg);
    rooms->setPosition(Consts::PaddingX, Consts::PaddingY);
    // The same offset as the signs' container, because a landmark and its sign use the same
    // coordinates in separate parents.
    sights->setPosition(rooms->position());
    island->setPicture(isBigStakes ? Art{"zones/island2"} : Art{"zones/island1"});
    island->setPosition(rooms->position() - QPointF(20, 0));
    // Two maps lie side by side while they slide.
    for (DisplayObject* layer : std::initializer_list<DisplayObject*>{this, ground})
        layer->setClipRect(QRectF(0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT));
}

void ZoneView::setRooms(const QStringList& names) {
    rooms->removeChildren();
    sights->removeChildren();
    // Names past the seventh get no landmark. Each new item goes among the signs, and its picture
    // among the sights.
    for (int id = 0; id < std::min<qsizetype>(names.size(), ZoneItemSelectView::MAX_ROOMS); ++id)
        sights->addChild(rooms->addNew<ZoneItemSelectView>(names[id], zone, id)->bg);
    for (const Tree& tree : ZONES_TREE) {
        if (tree.zone != zone)
            continue;
        const auto picture = make<Bitmap>(tree.art);
        picture->setPosition(tree.place);
        // Trees come after the landmarks: index 0 slips one beneath all of them, and the end of
        // the list puts it on top.
        sights->addChildAt(picture, tree.isBehindLandmarks ? 0 : sights->numChildren());
    }
}

} // namespace zelk
