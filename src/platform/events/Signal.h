#pragma once

#include "platform/events/ListenerList.h"

namespace zelk {

/// A typed observer list. A listener is a lambda or a member function of its owner, and takes all of the arguments or
/// none: `signal.add(this, &Mediator::onChanged)`. Adding the same member function twice has no effect.
template <class... Args>
class Signal {
public:
    template <std::derived_from<Scope> Owner, class F>
    Connection add(Owner* owner, F listener, int priority = 0) {
        return attach(owner, std::move(listener), priority, false);
    }

    template <std::derived_from<Scope> Owner, class F>
    Connection addOnce(Owner* owner, F listener, int priority = 0) {
        return attach(owner, std::move(listener), priority, true);
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void remove(const Scope* owner, Method listener) { listeners_.remove(ListenerId::of(owner, listener)); }

    /// Removes every listener of that owner.
    void remove(const Scope* owner) { listeners_.removeOwnedBy(owner); }
    void removeAll() { listeners_.clear(); }
    int numListeners() const { return listeners_.size(); }

    void dispatch(const Args&... args) {
        typename Arguments<Args...>::Pack pack(args...);
        listeners_.dispatch(&pack);
    }

private:
    template <class Owner, class F>
    Connection attach(Owner* owner, F listener, int priority, bool once) {
        const ListenerId id = ListenerId::of(owner, listener);
        return listeners_.add(owner, id, Arguments<Args...>::bind(owner, std::move(listener)), priority, once);
    }

    ListenerList listeners_;
};

} // namespace zelk
