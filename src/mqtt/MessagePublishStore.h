#pragma once

#include "mqtt/MqttEvents.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace zelk {

/// The messages that wait for one kind of acknowledgement. When it is full, the oldest is forgotten.
class MessagePublishStore {
public:
    static constexpr std::size_t MaxMsgItem = 50;

    /// A message whose id is held already takes the place of that one.
    void storeMsg(quint16 id, MqttPublishEvent message) {
        if (const auto held = std::ranges::find(held_, id, &Entry::id); held != held_.end()) {
            held->message = std::move(message);
            return;
        }
        if (held_.size() == MaxMsgItem)
            held_.pop_front();
        held_.push_back({id, std::move(message)});
    }

    /// Takes the message out; none when the id is not held.
    std::optional<MqttPublishEvent> completeMsg(quint16 id) {
        const auto held = std::ranges::find(held_, id, &Entry::id);
        if (held == held_.end())
            return std::nullopt;
        MqttPublishEvent message = std::move(held->message);
        held_.erase(held);
        return message;
    }

private:
    struct Entry {
        quint16 id;
        MqttPublishEvent message;
    };

    std::deque<Entry> held_;
};

} // namespace zelk
