#pragma once

#include "framework/Child.h"
#include "platform/display/SimpleButton.h"

namespace zelk {

struct Sight;

/// One room on the zone map: a sight of the city under a sign that shows how full the room is.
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
    Child<SimpleButton> bg;
    Child<Shape> bar{this};
    Child<Shape> status{this};

private:
    ZoneItemSelectView(const Sight& sight, const QString& roomName, int zone, int id);
    void repaintSign(const QString& roomName);
};

} // namespace zelk
