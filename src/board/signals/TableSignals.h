#pragma once

#include "board/model/vo/ClockVO.h"
#include "board/model/vo/GameVO.h"
#include "platform/events/Signal.h"

// The seats, the settings and the course of a game. An `int` is a player index.
namespace zelk {

class QZPlayer;

/// Players are only ever appended.
struct PlayerJoinedSignal : Signal<int> {};
/// With the index that the player had.
struct PlayerLeavedSignal : Signal<int> {};
struct SeatChangedSignal : Signal<int> {};
/// The player has dropped out of the running game, or is back.
struct PlayerStatusChangedSignal : Signal<QZPlayer*> {};

struct BoardStatusChangedSignal : Signal<> {};
struct SyncBoardConfigSignal : Signal<> {};
/// The kitty has a new amount, and no setting has changed with it.
struct KittyChangedSignal : Signal<qint64> {};

/// The countdown to the deal may start again.
struct StartCounterSignal : Signal<> {};
/// Asks for a countdown, with the seconds as they were given.
struct ShowTimeCounterSignal : Signal<ShowTimeCounterVO> {};
/// Put this countdown on the table; its seconds are the ones to show.
struct AddTimeCounterSignal : Signal<ShowTimeCounterVO> {};
struct HideTimeCounterSignal : Signal<> {};

/// The models hold the deal: time for its animation, unless the game is being resumed.
struct CardsDealtSignal : Signal<> {};
/// Put the stock, the hand and the action bar on the table. The opening `RequestPlaySignal` follows at once.
struct GameStartingSignal : Signal<> {};
struct SpreadCardsAnimationSignal : Signal<> {};
struct ResumeCompletedSignal : Signal<> {};
/// Build the summary. It names no more players than the table has.
struct ShowSumUpSignal : Signal<SumUpVO> {};
/// The summary has come into view.
struct SumUpSignal : Signal<SumUpVO> {};
/// The game is closed; the player list is rebuilt right afterwards.
struct StopGameSignal : Signal<> {};

} // namespace zelk
