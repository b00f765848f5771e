#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/injection/Delivery.h"
#include "platform/injection/Injector.h"

namespace zelk {

class CommandMap;
class Context;
class MediatorMap;
class Sprite;

/// An owner scope that works inside a context: the base of commands and mediators, and of services that use the bus.
class Actor : public Scope {
public:
    virtual ~Actor() = default;

protected:
    Context* context() const { return context_; }
    Injector* injector() const;
    Sprite* contextView() const;
    CommandMap* commandMap() const;
    MediatorMap* mediatorMap() const;

    /// The context's bus. As an owner scope it serves callbacks that must outlive this object.
    EventDispatcher* eventDispatcher() const;
    void dispatch(Event& event) const { eventDispatcher()->dispatchEvent(event); }
    void dispatch(Event&& event) const { dispatch(event); }

    /// Listens on the bus. The listener takes nothing, the event, or the event's record (`const PlayVO&`), in which
    /// case an event without one passes it by.
    template <class E, class F>
    Connection addContextListener(EventType<E> type, F listener, ListenOptions options = {}) {
        auto call = [owner = delivery::ownerFor(this, listener), listener]([[maybe_unused]] auto&... args) {
            if constexpr (std::is_member_function_pointer_v<F>)
                (owner->*listener)(args...);
            else
                listener(args...);
        };
        auto onEvent = [call](E& event) { delivery::deliver<F>(event, call); };
        return eventDispatcher()->addEventListener(type, this, onEvent, options);
    }

private:
    Inject<Context> context_;
};

} // namespace zelk
