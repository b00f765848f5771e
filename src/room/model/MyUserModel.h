#pragma once

#include "platform/injection/Injector.h"
#include "room/model/vo/UserGameVO.h"
#include "room/signals/PlayerSignals.h"

#include <QJsonObject>

namespace zelk {

class Dialog;
class LdrModel;

/// The signed-in player: identity, game data, switches and the right to enter a zone.
class MyUserModel {
public:
    void initFromContainerData(const LdrModel& ldrModel);
    void updateGameData(qint64 coin, int exp);
    void setGameVO(const UserGameVO& vo);

    /// Only a lack of coins refuses entry, and then the player is told.
    bool checkJoinZone(int zone);

    /// The name of the table background chosen for a zone; empty for the default.
    QString getBG(int zone) const;
    void changeBG(int zone, const QString& value);

    QString uid;
    /// The same object as `LdrModel::userVO`.
    std::shared_ptr<UserContainerVO> cVO = std::make_shared<UserContainerVO>();
    UserGameVO gVO;
    /// The IPv4 address as one number.
    qint64 ip = 0;
    /// The server has refused a seat for an overdue debt.
    bool debtExpired = false;
    /// The fixed missions as last loaded, with what has been given since; none until loaded, and after logout.
    std::optional<QJsonObject> fixMissionData;

    bool soundOn = true;
    bool musicOn = true;
    bool invitableOn = true;

private:
    void saveBackgrounds() const;

    Inject<MyUserContainerVOChangedSignal> cUserChangedSignal_;
    Inject<MyUserGameVOChangedSignal> gUserChangedSignal_;
    Inject<Dialog> dialog_;
    QJsonObject backgroundSetting_;
};

} // namespace zelk
