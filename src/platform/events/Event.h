#pragma once

#include <string>
#include <string_view>

namespace zelk {

class EventDispatcher;

/// The name of an event together with the class that carries it, so that its listeners are typed.
template <class E>
struct EventType {
    std::string_view name;
};

/// Something that happened, under a type name. Derived classes add what there is to tell about it.
class Event {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> OPEN{"open"};
    static constexpr EventType<Event> CLOSE{"close"};
    static constexpr EventType<Event> SCROLL{"scroll"};

    template <class E>
    explicit Event(EventType<E> type, bool bubbles = false) : type_(type.name), bubbles_(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    template <class E>
    bool is(EventType<E> type) const {
        return type_ == type.name;
    }
    bool bubbles() const { return bubbles_; }

    /// The dispatcher that the event was sent to, and the one whose listeners are running.
    EventDispatcher* target() const { return route_.target; }
    EventDispatcher* currentTarget() const { return route_.current; }

    /// The remaining listeners of the current dispatcher still run; no further dispatcher hears the event.
    void stopPropagation() { route_.stopped = true; }
    void stopImmediatePropagation() { route_.stopped = route_.stoppedAtOnce = true; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    struct Route {
        EventDispatcher* target = nullptr;
        EventDispatcher* current = nullptr;
        bool stopped = false;
        bool stoppedAtOnce = false;
    };

    std::string type_;
    bool bubbles_;
    bool defaultPrevented_ = false;
    Route route_;
};

} // namespace zelk
