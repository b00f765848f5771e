#pragma once

#include "platform/events/Signal.h"
#include "room/model/vo/JoinVO.h"

namespace zelk {

/// The player asks to take part in the tournament of that zone.
struct TourJoinSignal : Signal<TourJoinVO> {};

} // namespace zelk
