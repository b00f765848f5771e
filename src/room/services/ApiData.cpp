/*
 * Turns the request structs into the JSON bodies that IApi posts. The string keys are the names
 * that go over the wire, so a field may be renamed here but its key may not. The sign-in and
 * registration bodies nest the client description from AgentData, which IApi also posts by itself.
 */
#include "room/services/ApiData.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"

namespace zelk {

QJsonObject AgentData::toJson() const {
    const QString package = QZUtils::getPackageName();
    // For a package that PARTNERS does not list, "npt" is JSON null rather than absent, so the key
    // is still sent.
    return {{"app", Consts::APP_ID},
            {"os", QZUtils::getOSName()},
            {"version", QZUtils::getVersion()},
            {"deviceId", QZUtils::getVendorId()},
            {"npt", Consts::PARTNERS.contains(package) ? Consts::PARTNERS.value(package) : QJsonValue()},
            {"packageName", package}};
}

QJsonObject LoginData::toJson() const {
    return {{"username", username}, {"pass", pass}, {"agent", AgentData().toJson()}};
}

QJsonObject RegisterData::toJson() const {
    // The value under "phone" is the repeated password, so it must not be checked or formatted as
    // a phone number.
    return {{"username", username}, {"pass", pass}, {"phone", phone}, {"agent", AgentData().toJson()}};
}

QJsonObject FbLoginData::toJson() const {
    return {{"fbUid", fbUid},
            {"fbEmail", fbEmail},
            {"fbUserName", fbUserName},
            {"gender", gender},
            {"agent", AgentData().toJson()}};
}

QJsonObject ChangePassData::toJson() const {
    return {{"pass", pass}, {"newPass", newPass}};
}

QJsonObject TransferCoinData::toJson() const {
    return {{"recipient_id", recipient_id}, {"amount", amount}, {"sender_pass", sender_pass}, {"msg", msg}};
}

QJsonObject FindUserByNameData::toJson() const {
    return {{"name", name}};
}

QJsonObject BlockAvatarData::toJson() const {
    return {{"uid", uid}, {"isBlock", isBlock}};
}

QJsonObject ReportData::toJson() const {
    // The kind travels as its number, 0 for the avatar and 1 for the name, so the enum values must
    // not change.
    return {{"uid", uid}, {"tpe", static_cast<int>(tpe)}, {"message", message}};
}

QJsonObject UpdateDailyTaskData::toJson() const {
    return {{"amount", amount}, {"giftType", giftType}};
}

QJsonObject PayCardDataNew::toJson() const {
    return {{"uid", uid}, {"cardType", cardType}, {"seri", seri}, {"pin", pin}, {"amount", amount}};
}

} // namespace zelk
