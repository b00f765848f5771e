#pragma once

#include "platform/events/Signal.h"

#include <QString>

namespace zelk {

struct FriendDataUpdateSignal : Signal<> {};

/// A friend's uid, and a line of theirs that has been stored as unread.
struct FriendChatReceive : Signal<int, QString> {};

/// A friend's uid, and my line to them that the broker has confirmed.
struct FriendChatSent : Signal<int, QString> {};

/// Which side panel of the friend list opens, so that every other closes: a friend's uid for a chat, or a code.
struct FriendItemStatusSignal : Signal<int> {
    static constexpr int RequestFriendPopup = 0;
    /// None does.
    static constexpr int ChildenPopupClose = -1;
    /// The list itself closes.
    static constexpr int CloseAllPopup = -2;
    static constexpr int AddFriendPopup = -4;
};

/// Whether the rows of the friend list offer removal in place of a chat.
struct FriendRemoveMode : Signal<bool> {};

} // namespace zelk
