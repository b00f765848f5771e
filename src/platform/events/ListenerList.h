#pragma once

#include "platform/events/Handler.h"

#include <array>
#include <cstring>

namespace zelk {

/// What makes two listeners the same one: their owner and member function. Lambdas are never the same.
struct ListenerId {
    const Scope* owner = nullptr;
    std::array<std::byte, sizeof(void (Scope::*)())> method{};

    template <class F>
    static ListenerId of(const Scope* owner, [[maybe_unused]] const F& function) {
        ListenerId id{owner};
        if constexpr (std::is_member_function_pointer_v<F>)
            std::memcpy(id.method.data(), &function, sizeof function);
        return id;
    }

    bool isMethod() const { return method != decltype(method){}; }
    bool operator==(const ListenerId&) const = default;
};

/// The listeners of one signal or event type: higher priority first, ties in the order added.
/// A listener added during a dispatch does not hear it, and one removed during it is not called.
class ListenerList {
public:
    ListenerList() = default;
    ~ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    Connection add(Scope* owner, const ListenerId& id, Handler::Function function, int priority, bool once);
    void remove(const ListenerId& id);
    void removeOwnedBy(const Scope* owner);
    void clear();
    int size() const;

    /// Calls the listeners until `*stop`, when given, turns true. The list may be destroyed by any of them.
    void dispatch(void* arguments, const bool* stop = nullptr);

private:
    struct Listener;

    void removeIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace zelk
