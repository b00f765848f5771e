#pragma once

#include "platform/events/Handler.h"

namespace zelk {

/// A function to be called later, written `{this, [this](bool yes) { ... }}` or `{this, &Mediator::onAnswer}`.
/// Calling it does nothing when it is empty or its owner has ended.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Scope> Owner, class F>
    Callback(Owner* owner, F function)
        : handler_(std::make_shared<Handler>(Arguments<Args...>::bind(owner, std::move(function)))) {
        owner->own(handler_);
    }

    explicit operator bool() const { return handler_ && handler_->isActive(); }

    void operator()(const Args&... args) const {
        typename Arguments<Args...>::Pack pack(args...);
        if (handler_)
            handler_->call(&pack);
    }

private:
    std::shared_ptr<Handler> handler_;
};

} // namespace zelk
