#pragma once

#include "chat/EmoticonText.h"
#include "platform/display/Bitmap.h"

namespace zelk {

/// What a chat box is to show.
struct ChatLine {
    enum Kind {
        /// Someone else's, in a white bubble.
        Left,
        /// The player's own, in a blue bubble.
        Right,
        /// Notices, centred and without a bubble: amber, and light blue for a game's summary.
        System,
        SumUp,
    };

    /// "name:text", of which only what follows the first ":" is shown.
    QString message;
    Kind kind = Left;
    /// If given, it stands beside a `Left` bubble.
    QString senderName;
};

/// One line of a chat box, with the gap below it.
class ChatItem : public Sprite {
public:
    ChatItem(const ChatLine& line, double boxChatWidth);

    /// Hidden for a notice.
    Bitmap* const bubble = addNew<Bitmap>();
    TextField* const senderNameTF = addNew<TextField>();
    EmoticonText* const content = addNew<EmoticonText>(EmoticonText::CHAT_LINE);
};

} // namespace zelk
