#pragma once

#include "platform/gameserver/DisconnectReason.h"
#include "platform/gameserver/Messages.h"

namespace zelk {

/// The client's first frame on a link. An empty token asks for a new session.
struct Hello {
    static constexpr int VERSION = 1;

    QByteArray token;
    /// How many messages of the session this end has received; likewise below.
    qint64 received = 0;
};

/// The server's answer when it opens or resumes the session.
struct Welcome {
    QByteArray token;
    qint64 received = 0;
};

/// A sign of life that also acknowledges messages.
struct Heartbeat {
    qint64 received = 0;
};

/// Ends the session for good.
struct Goodbye {
    DisconnectReason reason = DisconnectReason::Unknown;
};

/// All that can travel on a link.
using Frame = std::variant<Hello, Welcome, Message, Heartbeat, Goodbye>;

/// How deep objects and arrays may nest in a message, its body included.
constexpr int MAX_NESTING = 16;

QByteArray encodeFrame(const Frame& frame);
/// None when the bytes are too many, nested too deeply, mistyped or not one whole frame.
std::optional<Frame> decodeFrame(const QByteArray& bytes);

} // namespace zelk
