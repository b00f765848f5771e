#pragma once

#include "platform/events/Signal.h"

namespace zelk {

/// The splash is over: sign in with what is remembered, or show the form.
struct CheckUserDetailSaveSignal : Signal<> {};
struct LoginSuccessSignal : Signal<> {};
/// The player has asked to sign out; and it is done.
struct LogoutSignal : Signal<> {};
struct LogoutSuccessSignal : Signal<> {};
/// A top-up promotion is running.
struct KmSignal : Signal<> {};

} // namespace zelk
