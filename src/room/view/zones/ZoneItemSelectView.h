#pragma once

#include "framework/Child.h"
#include "platform/display/SimpleButton.h"

namespace zelk {

struct Sight;

/// One room on the zone map: a sight of the city under a sign that names the room and shows how full it is. The sight
/// lies on the map's ground, beneath the lobby's panels, and the sign lies over them; either takes the room's tap.
class ZoneItemSelectView : public Sprite {
public:
    /// A map has room for this many; further rooms are reached from the room screen.
    static constexpr int MAX_ROOMS = 7;

    ZoneItemSelectView(const QString& roomName, int zone, int id);

    /// Fills the bar for this many players.
    void showStatus(int count);

    const int zone;
    /// The room's index in its zone.
    const int id;
    /// The sight. It is not a child: the map puts it on its ground, where it takes the place that it would take here.
    const Ref<SimpleButton> bg;
    Child<SimpleButton> sign;
    Child<Shape> bar{this};
    Child<Shape> status{this};

private:
    ZoneItemSelectView(const Sight& sight, const QString& roomName, int zone, int id);
    void repaintSign(const QString& roomName);
};

} // namespace zelk
