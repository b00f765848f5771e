/*
 * Ends callbacks through weak handles: a scope keeps one Connection per registration, and
 * cancelling reaches the registration only while something else keeps it alive.
 */
#include "platform/events/Scope.h"

#include <algorithm>
#include <utility>

namespace zelk {

void Registration::cancel() {
    // The flag falls before onCancelled runs, so a second cancel, even one made from inside it,
    // does nothing.
    if (std::exchange(active_, false))
        onCancelled();
}

bool Connection::isActive() const {
    const auto registration = registration_.lock();
    return registration && registration->isActive();
}

void Connection::cancel() {
    if (const auto registration = std::exchange(registration_, {}).lock())
        registration->cancel();
}

Scope::~Scope() {
    cancelAll();
}

Connection Scope::own(const std::shared_ptr<Registration>& registration) {
    // Finished registrations are swept out before the list grows, so a long-lived owner stays small.
    if (owned_.size() == owned_.capacity())
        std::erase_if(owned_, [](const Connection& connection) { return !connection.isActive(); });
    return owned_.emplace_back(registration);
}

bool Scope::isIdle() const {
    return std::ranges::none_of(owned_, &Connection::isActive);
}

void Scope::cancelAll() {
    // The list is moved out first, so a cancellation that registers with this scope does not
    // disturb the loop.
    for (Connection& connection : std::exchange(owned_, {}))
        connection.cancel();
}

} // namespace zelk
