#pragma once

#include "platform/events/Signal.h"

#include <QString>

namespace zelk {

/// Whom a line of the room's chat is from. It comes from the server or the client, never from the line's text.
struct ChatSender {
    enum Kind {
        ME,
        OTHER,
        /// A notice of the client, such as "Lan vào bàn".
        SYSTEM,
        /// A line of a game's summary.
        SUM_UP,
    };

    Kind kind = SYSTEM;
    /// The user id and the display name, for `ME` and `OTHER`.
    QString uid;
    QString name;

    bool operator==(const ChatSender&) const = default;
};

/// A line of the room's chat. A user's line reads "name:text".
struct ReceiveChatMsgSignal : Signal<QString, ChatSender> {};

} // namespace zelk
