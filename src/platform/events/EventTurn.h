#pragma once

#include <memory>

namespace zelk {

/// Marks the handling of one event. What is released during it stays in memory until the outermost turn has ended,
/// so a listener may remove its own view or context and still return safely.
class EventTurn {
public:
    EventTurn();
    ~EventTurn();
    EventTurn(const EventTurn&) = delete;
    EventTurn& operator=(const EventTurn&) = delete;

    static bool isRunning();
    /// Holds `object` until the current turn has ended; outside a turn it is dropped at once.
    static void releaseLater(std::shared_ptr<const void> object);
};

} // namespace zelk
