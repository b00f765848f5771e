#pragma once

#include "platform/events/Signal.h"
#include "platform/injection/Command.h"

#include <map>

namespace zelk {

/// Runs a new command for each event on a context's bus, and each dispatch of a signal, that is mapped to one.
class CommandMap : public Scope {
public:
    CommandMap(EventDispatcher* bus, Injector* injector);
    ~CommandMap();

    template <std::derived_from<Command> C, class E>
    void mapEvent(EventType<E> type) {
        unmapEvent<C>(type);
        events_[{std::string(type.name), typeKey<C>()}] = bus_->addEventListener(type, this, [this](E& event) {
            delivery::deliver<decltype(&C::execute)>(event, [this](auto&... args) { this->execute<C>(args...); });
        });
    }

    template <std::derived_from<Command> C, class E>
    void unmapEvent(EventType<E> type) {
        events_[{std::string(type.name), typeKey<C>()}].cancel();
    }

    /// Makes `S` a single instance, unless it is mapped already, and runs a `C` for each of its dispatches.
    template <class S, std::derived_from<Command> C>
    void mapSignalClass() {
        if (!injector_->hasMapping<S>())
            injector_->mapSingleton<S>();
        mapSignal<C>(injector_->get<S>());
    }

    template <std::derived_from<Command> C, class... Args>
    void mapSignal(Signal<Args...>* signal) {
        signal->add(this, [this]([[maybe_unused]] const Args&... args) {
            if constexpr (requires(C & command) { command.execute(args...); })
                execute<C>(args...);
            else
                execute<C>();
        });
    }

    /// Runs a `C` now.
    template <std::derived_from<Command> C, class... Args>
    void execute(Args&&... args) {
        const std::shared_ptr<C> command = injector_->instantiate<C>();
        run(command, [&] { command->execute(std::forward<Args>(args)...); });
    }

    /// Removes every mapping and ends the commands that are still alive.
    void clear();

private:
    void run(const std::shared_ptr<Command>& command, const std::function<void()>& execute);

    EventDispatcher* bus_;
    Injector* injector_;
    std::map<std::pair<std::string, TypeKey>, Connection> events_;
    std::vector<std::shared_ptr<Command>> alive_;
    Connection sweep_;
};

} // namespace zelk
