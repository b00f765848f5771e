#pragma once

#include "platform/events/Signal.h"

#include <QString>
#include <optional>

// What passes between the table, the lobby's shell and the friends.
namespace zelk {

/// A passing notice for the toast area; none clears it.
struct ShowTimeOutMsgSignal : Signal<std::optional<QString>> {};
/// Shows or hides the shell's buttons and bars.
struct ShowMenuViewSignal : Signal<bool> {};

/// Shows or hides the menu and camera buttons, which would cover the coin history's own.
struct ExchangedMoneyListVisibleChangedSignal : Signal<bool> {};

/// The player has played enough games to be shown the buttons that a store's review hides.
struct ShowHideButtonMainSignal : Signal<> {};
/// Opens a popup of the table: "setting", "invite" or "kick".
struct ShowSubMenuSignal : Signal<QString> {};

} // namespace zelk
