#pragma once

#include "framework/ISFSObjVO.h"
#include "platform/events/Event.h"
#include "platform/events/Signal.h"

namespace zelk {

/// One response of the game server's extension: its type is the response code. Copies share the record.
class QZExtEvent : public Event {
public:
    using Code = EventType<QZExtEvent>;

    /// A game starts at the table.
    static constexpr Code Start{"a"};
    /// The account logged in elsewhere.
    static constexpr Code AnotherLogin{"al"};
    /// A request to play was accepted.
    static constexpr Code AcceptPlay{"ap"};
    /// Seconds left before the table's owner must deal.
    static constexpr Code BoardStartCounter{"b"};
    /// Coins and VIP points refreshed, with an optional message.
    static constexpr Code RefreshCoin{"c"};
    /// The player was kicked from a table.
    static constexpr Code Kicked{"d"};
    /// There is no unfinished game to resume.
    static constexpr Code NotResume{"e"};
    /// The table where the searched player sits.
    static constexpr Code FindBoard{"f"};
    /// Free coins granted.
    static constexpr Code FreeCoin{"fc"};
    /// The result of an accusation.
    static constexpr Code Bat_Bao{"g"};
    /// An invitation to a table.
    static constexpr Code Invite{"i"};
    /// The game data after the server login.
    static constexpr Code InitGame{"ig"};
    /// A kick vote is asked.
    static constexpr Code Kick{"k"};
    /// The cards are dealt.
    static constexpr Code Card_Shuffler{"l"};
    /// The player must go back to an unfinished game.
    static constexpr Code NeedResume{"m"};
    /// A waiting player joined or left the list.
    static constexpr Code JoinLeave{"n"};
    /// The game was stopped.
    static constexpr Code Stop{"o"};
    /// A player's move.
    static constexpr Code Play{"p"};
    /// Quick join found no table.
    static constexpr Code QuickJoin{"q"};
    /// The state of a running game, to resume it.
    static constexpr Code Resume{"r"};
    /// A spectator asks to play.
    static constexpr Code RequestPlay{"rp"};
    /// The end-of-game summary.
    static constexpr Code Sumup{"s"};
    /// The score history of the table, also at the end of a tournament.
    static constexpr Code GamesResult{"sh"};
    /// Player counts.
    static constexpr Code UserCount{"uc"};
    /// A player declared a win ("ù").
    static constexpr Code U{"w"};
    /// An error with a numeric reason.
    static constexpr Code Err{"x"};
    /// The server's ping.
    static constexpr Code Ping{"y"};
    /// The tournament finals list.
    static constexpr Code TourFinalList{"z"};
    /// The list of waiting players.
    static constexpr Code Subscribe{"+"};
    /// The users of the table, with those who asked to play.
    static constexpr Code UserInBoard{"ul"};
    /// The player has a game running in another game of the maker.
    static constexpr Code PlayingInAnotherApp{"pa"};
    /// The players registered for the final tournament.
    static constexpr Code TourDinhUserJoinList{"tl"};
    /// The tournament configuration.
    static constexpr Code TourCfg{"tc"};
    /// The players of a table.
    static constexpr Code PlayerInBoard{"pl"};

    explicit QZExtEvent(Code code, std::shared_ptr<ISFSObjVO> vo = nullptr) : Event(code), vo(std::move(vo)) {}

    /// Null when there is no record of this class. A handler that takes `const VO&` runs only when there is one.
    template <std::derived_from<ISFSObjVO> VO>
    VO* record() const {
        return dynamic_cast<VO*>(vo.get());
    }

    std::shared_ptr<ISFSObjVO> vo;
};

/// Carries every response to the application's bus, and then to the table's.
struct ExtResSignal : Signal<QZExtEvent> {};

} // namespace zelk
