/*
 * Keeps the signed-in player's data and tells listeners when it changes. Identity comes from
 * `LdrModel`, so `initFromContainerData` has to follow `LdrModel::init`, which replaces the shared
 * user object. Coins and experience arrive through the two game data setters and decide whether a
 * zone may be entered. Backgrounds are held as one JSON object keyed by zone number and written to
 * local storage whole after a change.
 */
#include "room/model/MyUserModel.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/http/Json.h"
#include "room/model/LdrModel.h"

namespace zelk {
namespace {

constexpr StaticText BACKGROUNDS_KEY = u"bg_vorn2";

} // namespace

void MyUserModel::initFromContainerData(const LdrModel& ldrModel) {
    if (const auto stored = QZUtils::getLocalStorage(BACKGROUNDS_KEY)) {
        // Stored text that does not parse, or is not an object, ends up as an empty object, so
        // each zone falls back to the default.
        backgroundSetting_ = Json::parse(stored->toUtf8()).value_or(QJsonValue()).toObject();
    } else {
        for (int zone = 0; zone < Consts::ZONES.size(); ++zone)
            backgroundSetting_[QString::number(zone)] = QString();
        saveBackgrounds();
    }
    cVO = ldrModel.userVO;
    uid = cVO->uid;
    cUserChangedSignal_->dispatch(*cVO);
}

void MyUserModel::updateGameData(qint64 coin, int exp) {
    gVO.coin = coin;
    gVO.exp = exp;
    gUserChangedSignal_->dispatch();
}

void MyUserModel::setGameVO(const UserGameVO& vo) {
    gVO = vo;
    gUserChangedSignal_->dispatch();
}

bool MyUserModel::checkJoinZone(int zone) {
    if (!Consts::hasZone(zone))
        return false;
    const ZoneSpecs specs = Consts::zone(zone);
    // Holding exactly the required coins is enough.
    if (gVO.coin >= specs.coinToJoin)
        return true;
    dialog_->show(QZMsg::join(QZMsg::CANTJOINZONECOIN, QZUtils::insertCommas(specs.coinToJoin), specs.name));
    return false;
}

QString MyUserModel::getBG(int zone) const {
    // A zone without an entry yields an undefined value, which reads as an empty string.
    return backgroundSetting_[QString::number(zone)].toString();
}

void MyUserModel::changeBG(int zone, const QString& value) {
    backgroundSetting_[QString::number(zone)] = value;
    saveBackgrounds();
}

void MyUserModel::saveBackgrounds() const {
    QZUtils::saveLocalStorage(BACKGROUNDS_KEY, QString::fromUtf8(Json::write(backgroundSetting_)));
}

} // namespace zelk
