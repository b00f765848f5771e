#pragma once

#include "platform/events/Signal.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/services/ApiReply.h"

namespace zelk {

/// The web back end's answer to a sign-in that the login screen did not ask for itself.
struct LoginSignal : Signal<ApiReply> {};
/// The login parameters have been filled.
struct StartupSignal : Signal<> {};
/// "Tải lại": drop both connections and sign in again.
struct ReconnectSignal : Signal<> {};
/// Carries the game room's events to the table's context.
struct SFSSignal : Signal<ServerEvent> {};

} // namespace zelk
