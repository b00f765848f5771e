/*
 * Chooses the game server and the broker from the login parameters and brings up the links to
 * them. ensureGameServer() reports at once whether the right server is already connected, while
 * ensureBroker() needs the player's uid and so has to wait until that is known.
 */
#include "room/services/Connections.h"

#include "framework/Consts.h"
#include "room/model/LdrModel.h"
#include "room/services/IConnectionService.h"
#include "room/services/IMqttService.h"

namespace zelk {
namespace {

constexpr int DEFAULT_PORT = 443;

} // namespace

bool Connections::ensureGameServer() {
    ConnectionConfig config{Consts::HOST, Consts::PORT, Consts::EXTENSION_NAME};
    if (!ldrModel_->HOST.isEmpty()) {
        config.host = ldrModel_->HOST;
        // A named host without a positive port gets 443, not the port in Consts, which goes with
        // the default host.
        config.port = ldrModel_->PORT > 0 ? ldrModel_->PORT : DEFAULT_PORT;
    }
    if (connection_->isConnected() && connection_->currentIp() == config.host)
        return true;
    // This replaces any present connection; false tells the caller that the new one is not ready
    // for requests yet.
    connection_->sfsConfig(config);
    return false;
}

void Connections::ensureBroker() {
    const LdrModel& ldr = *ldrModel_;
    // The uid, turned from text into a number, serves as the broker's client id.
    if (ldr.mqttEnable)
        mqttService_->connect(ldr.userVO->uid.toInt(), ldr.mqttHost, ldr.mqttPort, ldr.mqttUserName, ldr.mqttPassWord);
}

void Connections::disconnect() {
    connection_->disconnect();
    mqttService_->disconnect();
}

} // namespace zelk
