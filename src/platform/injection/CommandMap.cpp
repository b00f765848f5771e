#include "platform/injection/CommandMap.h"

#include "platform/events/EventTurn.h"
#include "platform/events/Scheduler.h"

#include <utility>

namespace zelk {

CommandMap::CommandMap(EventDispatcher* bus, Injector* injector) : bus_(bus), injector_(injector) {}

CommandMap::~CommandMap() = default;

void CommandMap::run(const std::shared_ptr<Command>& command, const std::function<void()>& execute) {
    const EventTurn turn;
    alive_.push_back(command);
    execute();
    if (command->isFinished()) {
        std::erase(alive_, command);
    } else if (!sweep_.isActive()) {
        // Those that waited earlier are looked at between events: none of them is then in the middle of a callback.
        sweep_ = scheduler().after(
            this, 0ms, [this] { std::erase_if(alive_, [](const auto& waiting) { return waiting->isFinished(); }); });
    }
}

void CommandMap::clear() {
    cancelAll();
    events_.clear();
    for (const auto& command : std::exchange(alive_, {})) {
        command->release();
        EventTurn::releaseLater(command);
    }
}

} // namespace zelk
