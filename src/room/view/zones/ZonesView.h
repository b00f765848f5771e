#pragma once

#include "room/view/zones/ZoneView.h"

namespace zelk {

/// The entrance: holds the map of the zone that is shown.
class ZonesView : public Sprite {
public:
    /// The new map pushes the old one out; a higher zone comes from the right.
    void showZone(int zone);

    /// Null until a zone is shown.
    ZoneView* zoneView() const { return zoneView_; }

private:
    Ref<ZoneView> zoneView_;
};

} // namespace zelk
