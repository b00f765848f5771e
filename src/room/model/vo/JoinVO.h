#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// A move that the player has asked for, and the body of its request.
struct BaseJoinVO : ISFSObjVO {
    enum Kind { CHECK_JOIN, NORMAL_JOIN, QUICK_JOIN, TOUR_JOIN, QUICK_PLAY };

    BaseJoinVO(Kind tpe, int zone) : tpe(tpe), zone(zone) {}

    std::optional<DataObject> toSFSObject() const override;
    bool isInEntrance() const { return zone == -1; }

    Kind tpe;
    int zone;
};

/// A place, with -1 for "none": the entrance, a room or a table.
struct NormalJoinVO : BaseJoinVO {
    explicit NormalJoinVO(int zone = -1, int room = -1, int board = -1, QString pw = {}, bool isInvited = false)
        : BaseJoinVO(NORMAL_JOIN, zone), room(room), board(board), pw(std::move(pw)), isInvited(isInvited) {}

    std::optional<DataObject> toSFSObject() const override;
    bool isInBoard() const { return board != -1; }
    bool isInRoom() const { return zone >= 0 && board == -1; }
    bool equals(const NormalJoinVO& other) const {
        return zone == other.zone && room == other.room && board == other.board;
    }

    int room;
    int board;
    QString pw;
    /// An invited player needs no password.
    bool isInvited;
};

/// Any table of a zone that passes the filters; -1 lets everything pass.
struct QuickJoinVO : BaseJoinVO {
    explicit QuickJoinVO(int zone, int min = -1, int max = -1) : BaseJoinVO(QUICK_JOIN, zone), min(min), max(max) {}

    std::optional<DataObject> toSFSObject() const override;

    /// The range of stakes.
    int min;
    int max;
    /// 0 without a kitty, 1 with one.
    int hasGa = -1;
    /// The kind of the re-meld rule.
    int hasTaiZelk = -1;
};

struct CheckJoinVO : BaseJoinVO {
    explicit CheckJoinVO(int zone) : BaseJoinVO(CHECK_JOIN, zone) {}
};

struct TourJoinVO : BaseJoinVO {
    explicit TourJoinVO(int zone) : BaseJoinVO(TOUR_JOIN, zone) {}
};

struct QuickPlayVO : BaseJoinVO {
    explicit QuickPlayVO(int zone) : BaseJoinVO(QUICK_PLAY, zone) {}
};

} // namespace zelk
