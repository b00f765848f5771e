#pragma once

#include "room/model/vo/UserContainerVO.h"
#include "room/model/vo/VipType.h"

class QJsonValue;

namespace zelk {

/// A player's game data, and the level, grade, debt and trophies that follow from it.
struct UserGameVO {
    qint64 coin = 0;
    int exp = 0;
    int vipScore = 0;
    /// The time of the loan in seconds since 1970, its last digit replaced by the loan's size; 0 for no debt.
    int debtCode = 0;
    /// Free-coin gifts waiting.
    int giftCount = 0;
    int win = 0;
    int total = 0;
    qint64 maxWin = 0;
    int uMax = 0;
    int uTron = 0;
    int uDongHoa = 0;
    int batGa = 0;
    /// One digit for each trophy won.
    QString trophyDigits;

    int level() const;
    /// The experience at which the level starts and ends.
    qint64 minExpLevel() const;
    qint64 maxExpLevel() const;
    QString levelName() const;
    /// The number of the level's badge, from 1 to 18.
    int levelIcon() const;

    const VipType& vip() const { return VipType::fromScore(vipScore); }

    qint64 debt() const;
    qint64 payDate() const { return debtCode - debtCode % 10; }
    bool isDebtExpired() const;

    /// "Đỗ Cử Nhân 1 lần, Tú Tài 3 lần".
    QString trophy() const;
    /// -1 when there is none.
    int maxTrophy() const;
    static QString trophyName(int id);

    /// Takes what the back end's statistics object has.
    void updateExtraInfo(const QJsonValue& o);
};

/// Any player, as the back end's detail reply tells of them.
struct UserDetailVO {
    explicit UserDetailVO(const QJsonValue& reply);

    UserContainerVO cVO;
    UserGameVO gVO;
};

} // namespace zelk
