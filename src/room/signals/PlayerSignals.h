#pragma once

#include "platform/events/Signal.h"
#include "room/model/vo/UserContainerVO.h"

namespace zelk {

struct MyUserContainerVOChangedSignal : Signal<UserContainerVO> {};
struct MyUserGameVOChangedSignal : Signal<> {};
/// Fetch and show the player that `ViewedUser` names.
struct ViewUserDetailSignal : Signal<> {};
/// A player's picture has changed: the uid, and the date to fetch it with.
struct AvatarChangeSignal : Signal<int, int> {};

/// Whether game sounds, and whether the music, may be heard.
struct SoundCtrlSignal : Signal<bool, bool> {};
/// With the index of a background track.
struct ChooseBGMusicSignal : Signal<int> {};

} // namespace zelk
