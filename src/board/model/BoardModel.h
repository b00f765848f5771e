#pragma once

#include "board/model/QZPlayer.h"
#include "board/model/vo/ScoreVO.h"
#include "board/rules/Planner.h"
#include "framework/ZoneSpecs.h"
#include "platform/gameserver/Room.h"

namespace zelk {

class MyUserModel;
class SceneModel;
struct SeatChangedSignal;

enum class BoardStatus { WAITING, CHIA_BAI, PLAYING, SUMUP };

/// The state of the open table. Its settings are read from the room's variables at each use.
class BoardModel {
public:
    static constexpr int MAX_PLAYERS = 4;

    // The settings

    Millis playTime() const;
    int gameNo() const;
    /// The re-meld rule; see `Consts::VAR_TAI_GUI`.
    int taiGuiKind() const;
    bool isChuyenQuan() const;
    int gameMode() const;
    bool isReqPlayMode() const { return gameMode() > 0; }
    bool isScoreHisMode() const { return gameMode() > 1; }
    /// The uids of the previous game's players.
    std::optional<IntList> getPrevPlayers() const;
    /// What the kitty holds.
    qint64 gaNuoi() const;
    void updateNuoiGa();
    std::optional<ScoreVO> getScoreVO() const;
    int stake() const;
    bool isLocked() const { return game && game->isPasswordProtected; }
    /// Whether the server has a game in progress, whatever `status` has reached.
    bool isPlaying() const;
    /// The highest stake that I may set.
    qint64 currMaxStake() const;
    /// The share of a payment that reaches a player.
    double rate() const;
    /// "Điểm" in a tournament, else "Bảo".
    QString currency() const;

    // The players

    int sitCount() const { return static_cast<int>(players.size()); }
    bool hasPlayer(int index) const { return index >= 0 && index < sitCount(); }
    bool isPlayer() const { return myIdx != -1; }
    bool isBoardOwner() const;
    /// Null while I only watch.
    QZPlayer* myPlayer() const { return hasPlayer(myIdx) ? players[myIdx].get() : nullptr; }
    int previousIdx(int index) const { return (index > 0 ? index : sitCount()) - 1; }
    /// These three are null at an empty table.
    QZPlayer* previousPlayer(int index) const;
    QZPlayer* prvMyPlayer() const { return previousPlayer(myIdx); }
    QZPlayer* nextPlayer(const QZPlayer* player) const;
    /// Of the player who has this user's player id; -1 when nobody has.
    int getPlayerIdx(const User* user) const;
    void updateMyIdx();

    /// -1 when no player passes the test.
    int lastIndexWhere(std::predicate<const QZPlayer&> auto test) const {
        int index = sitCount() - 1;
        while (index >= 0 && !test(*players[index]))
            --index;
        return index;
    }

    /// Where a player sits on the screen: I am at the bottom, and two players face each other.
    int seat(int index) const;
    /// Returns the indexes of the players who moved.
    std::vector<int> updateSeats();
    void updateSeatsAndSignal();

    // The game

    /// The lay-down round, and the final round, which begins one draw earlier.
    bool isVongHa() const { return nocNumbers < sitCount(); }
    bool isVongChot() const { return nocNumbers <= sitCount(); }
    rules::Table meldsOnTable() const;

    Ref<Room> game;
    ZoneSpecs zoneSpec;
    /// In turn order; the first owns the table. The list stays as it is while a game runs.
    std::vector<Ref<QZPlayer>> players;
    /// -1 while I only watch.
    int myIdx = -1;
    BoardStatus status = BoardStatus::WAITING;
    /// A running game is being replayed: nothing is animated or spoken, and most notices are left out.
    bool resuming = false;
    /// How much of the present turn had gone before the replay.
    Millis currActTimeSpend = 0ms;
    bool isNuoiGa = false;
    int activePlayerIdx = 0;
    /// The draws left.
    int nocNumbers = 0;
    /// Who lays down first.
    int haDauIdx = 0;
    /// Who ate in the lay-down round, in order.
    QStringList eatChotUids;

private:
    const DataValue& variable(const QString& key) const;

    Inject<MyUserModel> myUserModel_;
    Inject<SceneModel> sceneModel_;
    Inject<SeatChangedSignal> seatChangedSignal_;
};

} // namespace zelk
