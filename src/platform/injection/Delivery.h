#pragma once

#include <functional>
#include <type_traits>

/// How a trigger reaches a command's `execute` or a listener of the bus.
namespace zelk::delivery {

template <class R, class C, class P>
P parameterOf(R (C::*)(P));
template <class R, class C, class P>
P parameterOf(R (C::*)(P) const);
template <class F>
auto parameterOf(F) -> decltype(parameterOf(&F::operator()));

template <class Method, class C>
C* classOf(Method C::*);

/// `owner` as the class that `function` is a member of; unchanged for a lambda.
template <class Owner, class F>
auto* ownerFor(Owner* owner, [[maybe_unused]] const F& function) {
    if constexpr (std::is_member_function_pointer_v<F>)
        return static_cast<decltype(classOf(function))>(owner);
    else
        return owner;
}

/// Passes to `call` what `F` asks of `event`: nothing, the event, or the record in it. When `F` asks for a record
/// and the event has none of that class, nothing is called.
template <class F, class E, class Call>
void deliver(E& event, Call call) {
    if constexpr (requires(F function) { parameterOf(function); }) {
        using Wanted = std::remove_cvref_t<decltype(parameterOf(std::declval<F>()))>;
        if constexpr (std::is_base_of_v<Wanted, E>)
            call(event);
        else if (auto* record = event.template record<Wanted>())
            call(*record);
    } else {
        call();
    }
}

} // namespace zelk::delivery
