#pragma once

#include "framework/ISFSObjVO.h"

namespace zelk {

/// The parameters of the server login: the protocol version and the web session.
struct LoginVO : ISFSObjVO {
    LoginVO(int version, std::optional<QString> session) : version(version), session(std::move(session)) {}

    std::optional<DataObject> toSFSObject() const override {
        DataObject o{{u"v"_s, version}};
        if (session)
            o.put(u"s"_s, *session);
        return o;
    }

    int version;
    std::optional<QString> session;
};

/// "x": why the server refused something.
struct ExtErrVO : ISFSObjVO {
    enum Reason : Byte {
        NOT_ENOUGH_COIN = 0,
        PASSWORD_MISS_MATCH = 1,
        EQUALS_IP = 2,
        AnotherLogin = 3,
        SumupErr = 4,
        TourKickLackUser = 5,
        TourKickClose = 6,
        TourKickLackCoin = 7,
        BoardNotExist = 9,
        DebtExpire = 10,
        CantInvite = 11,
        CanDidateThiDinh = 12,
        TourLossAllLeave = 13,
    };

    void fromSFSObject(const DataObject& o) override { reason = static_cast<Reason>(o.require<Byte>(u"e"_s)); }

    Reason reason = NOT_ENOUGH_COIN;
};

/// "pa": the location code of a game that the player still has running in another of our apps.
struct PlayingInAnotherAppVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override { location = o.get<int>(u"a"_s).value_or(0); }

    int location = 0;
};

} // namespace zelk
