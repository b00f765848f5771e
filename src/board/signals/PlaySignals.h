#pragma once

#include "board/model/vo/ClockVO.h"
#include "board/model/vo/PlayVO.h"
#include "board/rules/Ways.h"
#include "platform/events/Signal.h"

// The turns of a game.
namespace zelk {

/// With the play just applied, which names the next player and the act asked.
struct RequestPlaySignal : Signal<PlayVO> {};
/// With the going-out that stops play, if that is why.
struct StopPlaySignal : Signal<std::optional<PlayVO>> {};

struct ShowClockSignal : Signal<ClockVO> {};
struct ShowMyClockSignal : Signal<Millis> {};
struct RemoveClockSignal : Signal<> {};
/// A play that ends a turn has been sent: the clock that shows stops at once. Its time-out is left to wait for the
/// server's answer, which `RemoveClockSignal` ends.
struct StopClockSignal : Signal<> {};

/// The drawer's index and the card's value, or -1. My own card is at the end of my hand already.
struct DrawCardSignal : Signal<int, int> {};
/// These cards have left my hand and the lifted cards. A seat is given them right afterwards.
struct RemoveCardsFromMyCardsSignal : Signal<rules::Cards> {};
/// Another player now lays down first.
struct ChangeHaPositionSignal : Signal<> {};
/// Whether the meld rows take sent cards.
struct EnableGuiSignal : Signal<bool> {};

/// Offers the top discard of the player of that index for eating by drag, or withdraws the offer.
struct CanDragToEatSignal : Signal<bool, int, std::optional<rules::QZCard>> {};
/// The offered card was dropped on my hand.
struct RequireEatCardSignal : Signal<> {};
/// Whether dropping the dragged card would discard it.
struct CanDropToPlayCardSignal : Signal<bool> {};
/// A card was dropped to be discarded; it is in `playLiftedCard`.
struct CallPlayCardSignal : Signal<> {};
struct ArrangeCardSignal : Signal<> {};

/// The lifted cards can be laid down in several ways: let the player choose.
struct SelectHaWaySignal : Signal<rules::Ways> {};
/// With the index of the way that was chosen.
struct UnCheckSelectHaWaySignal : Signal<int> {};

/// Comments for the voice to speak, by key: {"xoe"}.
struct RequestPlaySoundSignal : Signal<QStringList> {};

} // namespace zelk
