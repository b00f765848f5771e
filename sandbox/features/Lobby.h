#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"
#include "sandbox/state/Zones.h"

namespace zelk::sandbox {

/// The lobby rooms, and how many users each is said to hold ("uc").
class Lobby : public Feature {
public:
    explicit Lobby(Sandbox& sandbox);

    /// The lobby room of that place, which is opened when it is first needed.
    Room& roomAt(Place place);

    Signal<Place> roomOpened;

private:
    void join(Peer& peer, const QString& name);
    void changeCounts();
    void tellCounts(const Peer& peer);

    /// By zone and room. They are made up.
    std::vector<std::vector<int>> userCounts_;
};

} // namespace zelk::sandbox
