#pragma once

#include "platform/events/Event.h"
#include "platform/events/ListenerList.h"

namespace zelk {

struct ListenOptions {
    int priority = 0;
    /// Hear the event on its way down to a descendant, instead of at the target or on its way up.
    bool capture = false;
    bool once = false;
};

/// Sends events to listeners by type name, through its ancestors when it has any. It is also an owner scope.
/// A listener is a lambda or a member function of its owner, and takes the event or nothing:
/// `button->addEventListener(MouseEvent::CLICK, this, &Mediator::onClose)`.
class EventDispatcher : public Scope {
public:
    EventDispatcher();
    virtual ~EventDispatcher();

    template <class E, std::derived_from<Scope> Owner, class F>
    Connection addEventListener(EventType<E> type, Owner* owner, F listener, ListenOptions options = {}) {
        const ListenerId id = ListenerId::of(owner, listener);
        return add(type.name, owner, id, Arguments<E&>::bind(owner, std::move(listener)), &deliver<E>, options);
    }

    template <class E, class Method>
    requires std::is_member_function_pointer_v<Method>
    void removeEventListener(EventType<E> type, const Scope* owner, Method listener) {
        remove(type.name, ListenerId::of(owner, listener));
    }

    /// Removes every listener that `owner` has for this type.
    template <class E>
    void removeEventListener(EventType<E> type, const Scope* owner) {
        remove(type.name, {owner});
    }

    template <class E>
    bool hasEventListener(EventType<E> type) const {
        return has(type.name);
    }

    /// The same event may be dispatched again, even from one of its listeners.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

protected:
    /// The next dispatcher on an event's way up.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Channel;
    using Deliver = void (*)(Event&, const Handler::Function&);

    /// A listener only hears events of its own class, whatever else goes by the same name.
    template <class E>
    static void deliver(Event& event, const Handler::Function& listener) {
        if (auto* typed = dynamic_cast<E*>(&event)) {
            typename Arguments<E&>::Pack pack(*typed);
            listener(&pack);
        }
    }

    Connection add(std::string_view type, Scope* owner, const ListenerId& id, Handler::Function listener,
                   Deliver deliver, ListenOptions options);
    void remove(std::string_view type, const ListenerId& id);
    bool has(std::string_view type) const;
    ListenerList* listeners(std::string_view type, bool capture) const;
    void notify(Event& event, bool capture);

    std::vector<std::unique_ptr<Channel>> channels_;
};

} // namespace zelk
