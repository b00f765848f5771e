#pragma once

#include "board/model/vo/ScoreVO.h"
#include "framework/IModule.h"
#include "platform/events/Signal.h"

// What the table shares with the lobby's screens. They belong to the application's context, and outlive a table.
namespace zelk {

/// The running scores, and whether the table keeps scores.
struct ScoreChangeSignal : Signal<std::optional<ScoreVO>, bool> {};
struct GameNoChangedSignal : Signal<> {};
/// Asks whether a game is in progress. An open table answers with a `bool`.
struct BoardStateMunal : Signal<MUVO*> {};

} // namespace zelk
