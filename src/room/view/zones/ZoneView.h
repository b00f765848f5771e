#pragma once

#include "platform/display/Bitmap.h"
#include "room/view/zones/ZoneItemSelectView.h"

#include <QStringList>

namespace zelk {

/// The map of one zone: an island with a landmark for each room.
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
    Child<Bitmap> bg{this};
    Child<Bitmap> island{this};
    Child<Sprite> rooms{this};
};

} // namespace zelk
