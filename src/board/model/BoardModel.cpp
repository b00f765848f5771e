/*
 * Answers questions about the open table from three sources: the room's variables, the zone's
 * settings and the player list. A setting falls back to the zone or a constant when its variable
 * is absent, also while no room is set. Player indexes follow turn order, while seats are places
 * on the screen counted from me, so updateMyIdx() has to run before the seats are updated.
 */
#include "board/model/BoardModel.h"

#include "board/signals/TableSignals.h"
#include "framework/Consts.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"

namespace zelk {

const DataValue& BoardModel::variable(const QString& key) const {
    // Static, because the method returns a reference that must outlive the call.
    static const DataValue absent;
    return game ? game->variables.value(key) : absent;
}

Millis BoardModel::playTime() const {
    const auto time = variable(Consts::VAR_TIME).get<int>();
    return time ? Millis(*time) : Consts::MAX_PLAY_TIME;
}

int BoardModel::gameNo() const {
    return variable(Consts::VAR_GAME_NO).get<int>().value_or(0);
}

int BoardModel::taiGuiKind() const {
    return variable(Consts::VAR_TAI_GUI).get<int>().value_or(zoneSpec.taiGuiKind);
}

bool BoardModel::isChuyenQuan() const {
    return variable(Consts::VAR_ARRANGE_CARD).get<bool>().value_or(zoneSpec.isChuyenQuan);
}

int BoardModel::gameMode() const {
    return variable(Consts::VAR_GAME_MODE).get<int>().value_or(0);
}

std::optional<IntList> BoardModel::getPrevPlayers() const {
    const auto previous = variable(Consts::VAR_PREV_PLAYERS).get<DataObject>();
    return previous ? previous->get<IntList>(u"v"_s) : std::nullopt;
}

qint64 BoardModel::gaNuoi() const {
    return variable(Consts::VAR_GA_NUOI).wholeNumber().value_or(0);
}

void BoardModel::updateNuoiGa() {
    // A stored flag, unlike the other settings: it keeps its value until the next call. A kitty of
    // zero still counts, as only an absent or null variable turns it off.
    isNuoiGa = !variable(Consts::VAR_GA_NUOI).isNull();
}

std::optional<ScoreVO> BoardModel::getScoreVO() const {
    return ScoreVO::from(variable(Consts::VAR_SCORE));
}

int BoardModel::stake() const {
    return variable(Consts::VAR_STAKE).get<int>().value_or(zoneSpec.stake);
}

bool BoardModel::isPlaying() const {
    // A missing variable reads as -1, which means that no game is in progress.
    return variable(Consts::VAR_SITCOUNT).get<int>().value_or(-1) != -1;
}

qint64 BoardModel::currMaxStake() const {
    return zoneSpec.highestStake(myUserModel_->gVO.level());
}

double BoardModel::rate() const {
    // Outside tournaments a player receives 95 of every 100 paid.
    return sceneModel_->inTour() ? 1 : 0.95;
}

QString BoardModel::currency() const {
    return sceneModel_->inTour() ? u"Điểm"_s : u"Bảo"_s;
}

bool BoardModel::isBoardOwner() const {
    return myIdx == 0 && !sceneModel_->inTour();
}

QZPlayer* BoardModel::previousPlayer(int index) const {
    return hasPlayer(previousIdx(index)) ? players[previousIdx(index)].get() : nullptr;
}

QZPlayer* BoardModel::nextPlayer(const QZPlayer* player) const {
    // Wraps from the last player to the first; a player alone at the table is their own next.
    return players.empty() ? nullptr : players[(player->getPlayerIdx() + 1) % sitCount()].get();
}

int BoardModel::getPlayerIdx(const User* user) const {
    return lastIndexWhere([user](const QZPlayer& player) {
        // Players are matched by id, so another User object for the same player will do. Anyone
        // else must be the very same object.
        return user->isPlayer() ? player.u->playerId == user->playerId : player.u.get() == user;
    });
}

void BoardModel::updateMyIdx() {
    myIdx = lastIndexWhere([](const QZPlayer& player) { return player.u->isMe; });
}

int BoardModel::seat(int index) const {
    // Counts turns after me: with four players and me at index 3, index 0 gives (0 - 3 + 4) % 4 =
    // 1. A spectator sees the plain indexes.
    const int after = isPlayer() ? (index - myIdx + sitCount()) % sitCount() : index;
    // With two players the other one moves from 1 to 2, the place opposite.
    return after == 1 && sitCount() == 2 ? 2 : after;
}

std::vector<int> BoardModel::updateSeats() {
    std::vector<int> moved;
    // Stores the new seat and compares the old one with it in a single step.
    for (int index = 0; index < sitCount(); ++index)
        if (std::exchange(players[index]->seat, seat(index)) != seat(index))
            moved.push_back(index);
    return moved;
}

void BoardModel::updateSeatsAndSignal() {
    // All seats are set before the first signal, so a listener never sees a half-updated table.
    for (const int index : updateSeats())
        seatChangedSignal_->dispatch(index);
}

rules::Table BoardModel::meldsOnTable() const {
    rules::Table table{.myIdx = myIdx, .taiGuiKind = taiGuiKind()};
    // A player without melds gets an entry too, which keeps positions here equal to player
    // indexes.
    for (const QZPlayer* player : players)
        table.zelks.push_back(player->zelks);
    return table;
}

} // namespace zelk
