/*
 * Keeps listeners sorted by priority and calls them from a copy of the list, so listeners may add,
 * remove or destroy freely. Cancelling only makes a listener inactive; the next add sweeps it out.
 */
#include "platform/events/ListenerList.h"

#include "platform/events/EventTurn.h"

#include <algorithm>

namespace zelk {

struct ListenerList::Listener : Handler {
    Listener(Function function, const ListenerId& id, int priority, bool once)
        : Handler(std::move(function)), id(id), priority(priority), once(once) {}

    ListenerId id;
    int priority;
    bool once;
};

ListenerList::~ListenerList() {
    clear();
}

Connection ListenerList::add(Scope* owner, const ListenerId& id, Handler::Function function, int priority, bool once) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->isActive(); });
    // Adding the same method of the same owner again returns the existing connection and ignores
    // the new priority and once option.
    if (id.isMethod()) {
        for (const auto& listener : listeners_)
            if (listener->id == id)
                return Connection(listener);
    }
    // Inserts before the first lower priority: adding 5 to 10, 5, 0 puts it after the existing 5.
    const auto place = std::ranges::find_if(listeners_, [&](const auto& other) { return other->priority < priority; });
    return owner->own(*listeners_.insert(place, std::make_shared<Listener>(std::move(function), id, priority, once)));
}

void ListenerList::remove(const ListenerId& id) {
    removeIf([&](const Listener& listener) { return listener.id == id; });
}

void ListenerList::removeOwnedBy(const Scope* owner) {
    removeIf([&](const Listener& listener) { return listener.id.owner == owner; });
}

void ListenerList::clear() {
    removeIf([](const Listener&) { return true; });
}

void ListenerList::removeIf(const std::function<bool(const Listener&)>& matches) {
    // Works on a copy, as cancelling may lead back into this list.
    for (const auto& listener : std::vector(listeners_))
        if (matches(*listener))
            listener->cancel();
}

int ListenerList::size() const {
    return static_cast<int>(std::ranges::count_if(listeners_, &Listener::isActive));
}

void ListenerList::dispatch(void* arguments, const bool* stop) {
    const EventTurn turn;
    for (const auto& listener : std::vector(listeners_)) {
        // Tested before each call, and the list itself is not touched after the copy, so a
        // listener may destroy it.
        if (stop && *stop)
            return;
        if (listener->once)
            listener->callOnce(arguments);
        else
            listener->call(arguments);
    }
}

} // namespace zelk
