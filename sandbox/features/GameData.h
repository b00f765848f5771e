#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"

namespace zelk::sandbox {

/// Tells a client that has logged in of its player and of the zones ("ig").
class GameData : public Feature {
public:
    explicit GameData(Sandbox& sandbox);

private:
    void greet(Peer& peer);
};

} // namespace zelk::sandbox
