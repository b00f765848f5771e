#pragma once

#include "platform/events/Event.h"

#include <QByteArray>
#include <QString>

namespace zelk {

/// News of a client's connection. The "re" kinds belong to an automatic reconnect.
class MQTTEvent : public Event {
public:
    using Type = EventType<MQTTEvent>;

    static constexpr Type CONNECT{"mqttConnect"};
    static constexpr Type RECONNECT{"mqttReConnect"};
    static constexpr Type CLOSE{"mqttClose"};
    static constexpr Type RECLOSE{"mqttReClose"};
    static constexpr Type ERROR{"mqttError"};

    explicit MQTTEvent(Type type, QString message = {}) : Event(type), message(std::move(message)) {}

    QString message;
};

/// News of a topic.
struct MqttPublishEvent {
    enum Kind {
        /// One of my own publishes has finished.
        SEND,
        RECEIVE,
    };

    Kind tpe = RECEIVE;
    QString topic;
    QByteArray payLoad;
    /// For the topics that begin with "Msg", whose payload is one string.
    QString message;
};

} // namespace zelk
