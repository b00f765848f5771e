#pragma once

#include "sandbox/Feature.h"

namespace zelk::sandbox {

/// What a client asks about itself: whether it is up to date, whom to call for help, and whether it may take payments.
class ClientUpkeep : public Feature {
public:
    explicit ClientUpkeep(Sandbox& sandbox);
};

} // namespace zelk::sandbox
