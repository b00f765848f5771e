/*
 * Turns packets into bytes and back: one byte of type and flags, the body's length in up to four
 * bytes, then the body. Parsing cuts a single packet off the front of a receive buffer, so a
 * caller repeats it until `Incomplete`; both problems leave the buffer untouched.
 */
#include "mqtt/MQTTMessage.h"

namespace zelk {
namespace {

// The body's length goes in groups of seven bits, the lowest first.
constexpr int MAX_LENGTH_BYTES = 4;
constexpr int DIGIT = 0x7F;
constexpr int MORE_FOLLOWS = 0x80;

} // namespace

std::variant<MQTTMessage, MQTTMessage::Problem> MQTTMessage::takeFrom(QByteArray& buffer) {
    qsizetype length = 0;
    for (int count = 1; count <= MAX_LENGTH_BYTES; ++count) {
        // The length starts at index 1, so `count` is also the index of the byte needed now.
        if (count >= buffer.size())
            return Problem::Incomplete;
        const auto byte = static_cast<quint8>(buffer.at(count));
        // The bytes C1 02 give 0x41 | 2 << 7 = 65 + 256 = 321.
        length |= (byte & DIGIT) << 7 * (count - 1);
        if (byte & MORE_FOLLOWS)
            continue;

        const qsizetype header = 1 + count;
        if (buffer.size() < header + length)
            return Problem::Incomplete;
        const auto first = static_cast<quint8>(buffer.at(0));
        MQTTMessage packet{static_cast<Type>(first & 0xF0), buffer.sliced(header, length), first >> 1 & 3,
                           (first & 1) != 0};
        buffer.remove(0, header + length);
        return packet;
    }
    return Problem::LengthTooLong;
}

QByteArray MQTTMessage::toBytes() const {
    QByteArray bytes(1, static_cast<char>(type | qos << 1 | (retain ? 1 : 0)));
    qsizetype length = body.size();
    for (; length > DIGIT; length >>= 7)
        bytes += static_cast<char>((length & DIGIT) | MORE_FOLLOWS);
    return bytes + static_cast<char>(length) + body;
}

} // namespace zelk
