#pragma once

#include "platform/events/Scope.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace zelk {

/// One owned function with its argument types erased: the common core of listeners, timers and callbacks.
class Handler : public Registration {
public:
    using Function = std::function<void(void* arguments)>;

    explicit Handler(Function function);

    /// Runs the function, unless it was cancelled, as an event turn. It may cancel itself while it runs.
    void call(void* arguments = nullptr) const;
    /// Cancels first and runs then, so that the function cannot be entered a second time.
    void callOnce(void* arguments = nullptr);

private:
    void onCancelled() override;

    std::shared_ptr<const Function> function_;
};

/// Turns what callers write into a `Handler::Function` over `Args`: a callable or a member function of the owner,
/// taking either all of the arguments or none.
template <class... Args>
struct Arguments {
    using Pack = std::tuple<const Args&...>;

    template <class Owner, class F>
    static Handler::Function bind([[maybe_unused]] Owner* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, Owner*, const Args&...>)
                return bind(owner, [owner, function](const Args&... args) { (owner->*function)(args...); });
            else
                return [owner, function](void*) { (owner->*function)(); };
        } else if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<F&, const Args&...>) {
            return [f = std::move(function)](void* pack) mutable { std::apply(f, *static_cast<Pack*>(pack)); };
        } else {
            return [f = std::move(function)](void*) mutable { f(); };
        }
    }
};

} // namespace zelk
