#pragma once

#include "platform/events/Signal.h"
#include "room/model/vo/JoinVO.h"

namespace zelk {

/// With the previous place. Its listeners run while the join is still pending.
struct SceneChangedSignal : Signal<NormalJoinVO> {};
/// The two steps of a join: connect if need be, then send the request.
struct CheckConnToJoinSignal : Signal<> {};
struct ApplyJoinSignal : Signal<> {};
/// A join has ended, one way or the other, so the tournament's waiting popups close.
struct CancelJoinTourSignal : Signal<> {};

/// The zone that the lobby shows.
struct ZoneChangedSignal : Signal<int> {};
/// With the index of the table that has changed.
struct UpdateBoardInfoSignal : Signal<int> {};
struct UpdateUserCountsSignal : Signal<> {};

} // namespace zelk
