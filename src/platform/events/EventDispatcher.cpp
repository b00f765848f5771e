/*
 * Keeps one listener list for each pair of type name and phase, and sends an event through them:
 * down the ancestors' capture lists, to the target, then up again if the event bubbles. The route
 * stored in the event carries the target and the stop flags between these steps.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/EventTurn.h"

#include <utility>

namespace zelk {

// Held by pointer, so a list being dispatched stays in place when a listener adds another channel.
struct EventDispatcher::Channel {
    std::string type;
    bool capture = false;
    ListenerList listeners;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

ListenerList* EventDispatcher::listeners(std::string_view type, bool capture) const {
    for (const auto& channel : channels_)
        if (channel->capture == capture && channel->type == type)
            return &channel->listeners;
    return nullptr;
}

Connection EventDispatcher::add(std::string_view type, Scope* owner, const ListenerId& id, Handler::Function listener,
                                Deliver deliver, ListenOptions options) {
    ListenerList* list = listeners(type, options.capture);
    if (!list) {
        Channel& channel = *channels_.emplace_back(std::make_unique<Channel>());
        channel.type = type;
        channel.capture = options.capture;
        list = &channel.listeners;
    }
    // The void pointer must have been made from an Event pointer, as notify does, for the cast
    // back to be valid.
    auto call = [deliver, f = std::move(listener)](void* event) { deliver(*static_cast<Event*>(event), f); };
    return list->add(owner, id, std::move(call), options.priority, options.once);
}

void EventDispatcher::remove(std::string_view type, const ListenerId& id) {
    for (const bool capture : {false, true}) {
        ListenerList* list = listeners(type, capture);
        if (list && id.isMethod())
            list->remove(id);
        else if (list)
            list->removeOwnedBy(id.owner);
    }
}

bool EventDispatcher::has(std::string_view type) const {
    for (const auto& channel : channels_)
        if (channel->type == type && channel->listeners.size() > 0)
            return true;
    return false;
}

void EventDispatcher::notify(Event& event, bool capture) {
    // A stop flag set earlier silences this dispatcher entirely. Within one list only
    // stoppedAtOnce ends the calls.
    if (event.route_.stopped)
        return;
    if (ListenerList* list = listeners(event.type(), capture)) {
        event.route_.current = this;
        list->dispatch(&event, &event.route_.stoppedAtOnce);
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    const EventTurn turn;
    // A nested dispatch of the same event starts with a clean route, and the outer one is put back
    // at the end. The defaultPrevented_ flag is not part of it, so the sender can still read it.
    const Event::Route outerRoute = std::exchange(event.route_, {.target = this});

    // The way is fixed before the first listener runs, whatever the listeners do to the tree.
    std::vector<EventDispatcher*> ancestors;
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.push_back(ancestor);

    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->notify(event, true);
    // The target's own capture listeners are not called.
    notify(event, false);
    if (event.bubbles()) {
        for (EventDispatcher* ancestor : ancestors)
            ancestor->notify(event, false);
    }
    event.route_ = outerRoute;
}

} // namespace zelk
