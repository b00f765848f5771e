#pragma once

#include "framework/ModularSignalContext.h"

namespace zelk {

/// The application context, which wires the whole lobby by the tables of app/wiring.
class MainContext : public ModularSignalContext {
public:
    explicit MainContext(Sprite* contextView) : ModularSignalContext(contextView) {}

private:
    void startup() override;
    void shutdown() override;
};

} // namespace zelk
