#pragma once

#include "framework/ISFSObjVO.h"

// The messages about who sits at the table, and for how much longer.
namespace zelk {

class User;

/// "k": a vote on kicking a user. Both are uids in decimal.
struct KickVO : ISFSObjVO {
    std::optional<DataObject> toSFSObject() const override;
    void fromSFSObject(const DataObject& o) override;

    QString kicker;
    QString kickee;
    /// A yes to a kick that somebody else asked for.
    bool confirm = false;
};

/// "ul": the uids of the users at the table, of those who asked to play, and of those who may.
struct UserListInBoardVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    void removeUser(const User& user);
    void addAcceptUser(int uid);
    void addReqUser(int uid);

    IntList userList;
    IntList reqUserList;
    IntList acceptedUserList;
};

/// "rp" and "ap": a spectator asks to play, or is accepted.
struct ReqOrAcceptPlayVO : ISFSObjVO {
    explicit ReqOrAcceptPlayVO(int uid = 0) : uid(uid) {}

    std::optional<DataObject> toSFSObject() const override;
    void fromSFSObject(const DataObject& o) override;

    int uid;
};

/// "b": the seconds left before the owner must deal.
struct BoardStartCounterVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    int timeLeft = 0;
};

} // namespace zelk
