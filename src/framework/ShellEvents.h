#pragma once

#include "platform/events/Event.h"
#include "platform/events/Signal.h"

#include <QVariant>

namespace zelk {

/// News for the whole shell, dispatched on the root view.
class GameEvent : public Event {
public:
    static constexpr EventType<GameEvent> RECONNECT{"GameEvent.reconnect"};
    static constexpr EventType<GameEvent> MUSIC_CHANGE{"GameEvent.musicChange"};

    // Why the music changes.
    static constexpr std::string_view SoundInBoardState = "GameEvent.musicChange.InBoard";
    static constexpr std::string_view SoundOutBoardState = "GameEvent.musicChange.OutBoard";
    static constexpr std::string_view SoundOnOff = "GameEvent.musicChange.OnOff";

    explicit GameEvent(EventType<GameEvent> type, std::string_view dataType = SoundOnOff, bool bubbles = true)
        : Event(type, bubbles), dataType(dataType) {}

    std::string_view dataType;
};

/// An event with one value, under a type that the dispatching view names.
class CustomEvent : public Event {
public:
    explicit CustomEvent(EventType<CustomEvent> type, QVariant data = {}, bool bubbles = false)
        : Event(type, bubbles), data(std::move(data)) {}

    QVariant data;
};

struct StageResizeSignal : Signal<> {};

} // namespace zelk
