#pragma once

#include "framework/ModularSignalContext.h"

namespace zelk {

class IBoardView;

/// The context of one open table, inside the application's. It is wired by the tables in `board/wiring/`.
class BoardContext : public ModularSignalContext {
public:
    template <std::derived_from<IBoardView> View>
    BoardContext(View* contextView, Injector* parentInjector)
        : ModularSignalContext(contextView, parentInjector), boardView_(contextView) {}

private:
    void startup() override;
    void shutdown() override;

    IBoardView* boardView_;
    bool started_ = false;
};

} // namespace zelk
