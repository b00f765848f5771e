#pragma once

#include "platform/events/Scope.h"

namespace zelk::sandbox {

class Sandbox;

/// One thing that the servers can do. Its constructor registers its routes, commands and listeners, and it lives as
/// long as the sandbox. Each has a row in wiring/Features.cpp.
class Feature : public Scope {
public:
    explicit Feature(Sandbox& sandbox) : sandbox_(sandbox) {}
    virtual ~Feature() = default;

protected:
    Sandbox& sandbox_;
};

void addFeatures(Sandbox& sandbox);

} // namespace zelk::sandbox
