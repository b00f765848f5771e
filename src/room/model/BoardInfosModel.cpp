/*
 * Keeps one entry for each table of a lobby room, indexed by the table number in the room's name.
 * A full list resets all entries and then fills in the tables that exist; single events later
 * update or reset one entry. Each change is followed by a signal that carries only the index, and
 * listeners fetch the entry with `getInfo`. Rooms that are not games, or whose number lies outside
 * the list, are dropped by `indexOf`.
 */
#include "room/model/BoardInfosModel.h"

#include "framework/Consts.h"
#include "room/model/vo/BoardID.h"

namespace zelk {
namespace {

int zoneOf(const Room& room) {
    // The zone is the leading digit of the group id, so "3x" gives 3; an id that does not start
    // with a digit gives 0.
    return room.groupId.left(1).toInt();
}

} // namespace

void BoardInfoVO::update(const Room& room) {
    const DataObject& vars = room.variables;
    // -1 marks a missing seat count and so a table that is not playing. A count of 0 still means
    // playing. Without the variable, all users in the room count as seated.
    const int playing = vars.get<int>(Consts::VAR_SITCOUNT).value_or(-1);
    isPlaying = playing != -1;
    sitCount = isPlaying ? playing : room.userCount;
    // Added in 64 bits and capped, since the sum of two large counts could overflow an int.
    uCount = static_cast<int>(std::min<qint64>(qint64(room.userCount) + room.spectatorCount, INT_MAX));
    // A missing stake keeps the current one, which after `reset` is the zone's stake. The fields
    // below fall back to off instead.
    stake = vars.get<int>(Consts::VAR_STAKE).value_or(stake);
    gaStatus = vars.get<bool>(Consts::VAR_IS_NUOI_GA).value_or(false);
    isReqPlay = vars.get<int>(Consts::VAR_GAME_MODE).value_or(0) > 0;
    isLocked = room.isPasswordProtected;
}

// Assigns a whole new value, so the fields not named here return to their defaults.
void BoardInfoVO::reset(int zone) {
    *this = {.stake = Consts::zone(zone).stake};
}

void BoardInfosModel::updateBoardInfos(const std::vector<Ref<Room>>& newRooms) {
    // An empty list leaves the old tables in place; it also has no first room to take the zone
    // from.
    if (newRooms.empty())
        return;
    // The count is read here, not at construction, which may come before the server has told it.
    infos_.resize(Consts::maxBoardZone);
    // Tables missing from the list must not keep data from the previous room. The first room's
    // zone is used for all, so the list has to come from a single zone.
    for (BoardInfoVO& info : infos_)
        info.reset(zoneOf(*newRooms.front()));
    for (const Room* room : newRooms)
        if (const auto index = indexOf(*room))
            infos_[*index].update(*room);
    // Signalled only when the whole list is filled, and for empty tables too, because their old
    // contents have gone as well.
    for (int index = 0; index < std::ssize(infos_); ++index)
        updateBoardInfoSignal_->dispatch(index);
}

void BoardInfosModel::updateBoardInfo(const Room& room) {
    if (const auto index = indexOf(room)) {
        infos_[*index].update(room);
        updateBoardInfoSignal_->dispatch(*index);
    }
}

void BoardInfosModel::resetBoardInfo(const Room& room) {
    if (const auto index = indexOf(room)) {
        infos_[*index].reset(zoneOf(room));
        updateBoardInfoSignal_->dispatch(*index);
    }
}

// The pointer leads into the vector and must not be kept across `updateBoardInfos`, whose resize
// may move the entries. Before the first list arrives every `n` gives null.
const BoardInfoVO* BoardInfosModel::getInfo(int n) const {
    return n >= 0 && n < std::ssize(infos_) ? &infos_[n] : nullptr;
}

qint64 BoardInfosModel::getInfoRoom(int n) const {
    qint64 seated = 0;
    // Block 2 covers tables 20 to 29. Null entries are skipped, so a last block that is only
    // partly filled adds up correctly.
    for (int index = n * BLOCK; index < (n + 1) * BLOCK; ++index)
        if (const BoardInfoVO* info = getInfo(index))
            seated += info->sitCount;
    return seated;
}

// The result is a valid index into `infos_`, so callers use it unchecked.
std::optional<int> BoardInfosModel::indexOf(const Room& room) const {
    const auto id = BoardID::fromBoardName(room.name);
    return room.isGame && id && getInfo(id->b) ? std::optional(id->b) : std::nullopt;
}

} // namespace zelk
