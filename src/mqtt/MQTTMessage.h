#pragma once

#include <QByteArray>
#include <variant>

namespace zelk {

/// One packet of MQTT 3.1.
struct MQTTMessage {
    enum Type : quint8 {
        CONNECT = 0x10,
        CONNACK = 0x20,
        PUBLISH = 0x30,
        PUBACK = 0x40,
        PUBREC = 0x50,
        PUBREL = 0x60,
        PUBCOMP = 0x70,
        SUBSCRIBE = 0x80,
        SUBACK = 0x90,
        UNSUBSCRIBE = 0xA0,
        UNSUBACK = 0xB0,
        PINGREQ = 0xC0,
        PINGRESP = 0xD0,
        DISCONNECT = 0xE0,
    };

    enum class Problem { Incomplete, LengthTooLong };

    /// Takes the packet that the buffer starts with out of it.
    static std::variant<MQTTMessage, Problem> takeFrom(QByteArray& buffer);

    QByteArray toBytes() const;

    Type type = PINGREQ;
    /// The variable header and the payload.
    QByteArray body;
    int qos = 0;
    bool retain = false;
};

/// The flags of a CONNECT packet.
namespace ConnectFlag {
constexpr int CLEAN_SESSION = 0x02;
constexpr int HAS_WILL = 0x04;
constexpr int WILL_AT_QOS_2 = 0x10;
constexpr int WILL_RETAIN = 0x20;
constexpr int HAS_PASSWORD = 0x40;
constexpr int HAS_USER_NAME = 0x80;
} // namespace ConnectFlag

/// The return codes of CONNACK.
namespace ConnackCode {
constexpr int ACCEPTED = 0;
constexpr int BAD_PROTOCOL = 1;
constexpr int NOT_AUTHORIZED = 5;
} // namespace ConnackCode

} // namespace zelk
