/*
 * Turns the login reply into session state that the other models read. `init` takes the identity,
 * clock offset and payment mode from the reply itself, then decrypts its `cfg` text, whose
 * settings are applied last and so override a host or port read earlier. Broker details sit inside
 * that configuration as one colon-separated string. The queries below compute from the stored
 * values, so they mean little before `init` has run.
 */
#include "room/model/LdrModel.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"

namespace zelk {
namespace {

qint64 secondsRunning() {
    return std::chrono::floor<std::chrono::seconds>(scheduler().now()).count();
}

} // namespace

void LdrModel::init(const QJsonValue& reply) {
    userVO = std::make_shared<UserContainerVO>(
        UserContainerVO{Json::toText(reply[u"uid"]), Json::toText(reply[u"name"]), Json::toText(reply[u"gender"])});
    // The offset is the server's time minus the seconds already run, so `serverTime` can add the
    // running time back. With `now` 1000 after 40 seconds, 960 is stored, and at 100 seconds the
    // result is 1060.
    ldrParams = {Json::toInt(reply[u"now"]) - secondsRunning(), Json::toInt(reply[u"lastNews"])};
    SESSION = Json::isPresent(reply[u"sid"]) ? std::optional(Json::toText(reply[u"sid"])) : std::nullopt;
    myAvatarDate = ldrParams.startTime;
    totalPlay = 0;
    readServer(reply);
    payEnable = static_cast<PayMode>(Json::toInt(reply[u"pay"], static_cast<int>(payEnable)));
    minPlay = Json::toInt(reply[u"minPlay"], minPlay);

    const QString deciphered = QZUtils::decrypt(Json::toText(reply[u"cfg"])).value_or(QString());
    // Text that cannot be decrypted or is not a JSON object skips the configuration, and the
    // values read so far stand.
    if (const auto cfg = Json::parse(deciphered.toUtf8()); cfg && cfg->isObject())
        readConfiguration(*cfg);
}

void LdrModel::readServer(const QJsonValue& source) {
    HOST = Json::toText(source[u"host"], HOST);
    PORT = Json::toInt(source[u"port"], PORT);
}

void LdrModel::readConfiguration(const QJsonValue& cfg) {
    readServer(cfg);
    url3IOS = Json::toText(cfg[u"url3IOS"]);
    url3Android = Json::toText(cfg[u"url3Android"]);
    if (cfg[u"mod"].isArray()) {
        Consts::MODS.clear();
        for (const QJsonValue& uid : cfg[u"mod"].toArray())
            Consts::MODS << Json::toInt(uid);
    }
    if (Json::isPresent(cfg[u"mqtt"]))
        readBroker(Json::toText(cfg[u"mqtt"]));
}

/// "host:port:user:password"
void LdrModel::readBroker(const QString& address) {
    const QStringList pieces = address.split(u':');
    // A missing, non-numeric or over-65535 port converts to 0, so the return below happens before
    // any broker field changes.
    const int port = pieces.value(1).toUShort();
    if (port == 0)
        return;
    mqttHost = pieces[0];
    mqttPort = port;
    mqttUserName = pieces.value(2);
    mqttPassWord = pieces.mid(3).join(QString());
    mqttEnable = true;
}

qint64 LdrModel::serverTime() const {
    return ldrParams.startTime + secondsRunning();
}

bool LdrModel::isCanLinkWeb() const {
    return !QZUtils::isIOS() || isEnablePay() || isEnableCardOnly();
}

bool LdrModel::isShowOrHideForReview() const {
    // Off iOS this is always true. On iOS, `Hidden` gives false, and `Unknown` does so only while
    // `isShowHideForReview` is set.
    return !QZUtils::isIOS() || !(payEnable == PayMode::Hidden || (isPayEnableUnKnown() && isShowHideForReview));
}

} // namespace zelk
