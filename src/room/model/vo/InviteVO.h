#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// The request "i": invites players to my table.
struct InviteVO : ISFSObjVO {
    explicit InviteVO(IntList invitees = {}, bool byUid = false) : invitees(std::move(invitees)), byUid(byUid) {}

    std::optional<DataObject> toSFSObject() const override;

    IntList invitees;
    /// The ids are user ids, not those of the table's waiting list.
    bool byUid;
};

/// The response "i": someone's invitation to their table.
struct InvitedVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    int z = 0;
    int r = 0;
    int b = 0;
    /// The inviter's name and coins.
    QString name;
    qint64 coin = 0;
    int stake = 0;
    qint64 ga = 0;
    int taiZelkKind = 0;
    bool isChuyenQuan = false;
};

} // namespace zelk
