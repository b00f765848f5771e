#pragma once

#include "platform/display/Bitmap.h"
#include "room/view/zones/ZoneItemSelectView.h"

#include <QStringList>

namespace zelk {

/// The map of one zone: an island with a landmark for each room. Its ground lies beneath the lobby's panels, and the
/// landmarks' signs over them.
class ZoneView : public Sprite {
public:
    /// Only zones 1 and 2 have a map.
    static bool exists(int zone) { return zone == 1 || zone == 2; }

    explicit ZoneView(int zone);

    /// Replaces the landmarks.
    void setRooms(const QStringList& names);
    /// By room index.
    std::vector<ZoneItemSelectView*> landmarks() const { return rooms->childrenOf<ZoneItemSelectView>(); }

    const int zone;
    /// The sea, the island, and the landmarks' sights among their trees. It is not a child: whoever shows the map puts
    /// it beneath the map, in step with this view.
    const Ref<Sprite> ground = make<Sprite>();
    Bitmap* const bg = ground->addNew<Bitmap>();
    Bitmap* const island = ground->addNew<Bitmap>();
    Sprite* const sights = ground->addNew<Sprite>();
    /// The landmarks' signs.
    Child<Sprite> rooms{this};
};

} // namespace zelk
