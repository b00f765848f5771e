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
/// Opens a popup of the table: "setting", "invite" or "kick".
struct ShowSubMenuSignal : Signal<QString> {};

} // namespace zelk
