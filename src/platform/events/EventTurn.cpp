/*
 * Counts nested turns and holds released objects until the count returns to zero.
 */
#include "platform/events/EventTurn.h"

#include <utility>
#include <vector>

namespace zelk {
namespace {

int depth = 0;
std::vector<std::shared_ptr<const void>> released;

} // namespace

EventTurn::EventTurn() {
    ++depth;
}

EventTurn::~EventTurn() {
    // The list is emptied before the objects die, since their destructors may start new turns.
    if (--depth == 0 && !released.empty())
        std::exchange(released, {}).clear();
}

bool EventTurn::isRunning() {
    return depth > 0;
}

void EventTurn::releaseLater(std::shared_ptr<const void> object) {
    if (isRunning())
        released.push_back(std::move(object));
}

} // namespace zelk
