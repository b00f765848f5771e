/*
 * Assembles the services of a desktop program and decides where its records are kept. Each pointer
 * in `Platform` receives an object, also for what a desktop lacks, so callers need no null checks
 * once this has returned.
 */
#include "platform/DesktopPlatform.h"

#include "platform/device/Billing.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/IdentityService.h"
#include "platform/device/PushService.h"
#include "platform/device/SocialSignIn.h"
#include "platform/gameserver/WebSocketTransport.h"
#include "platform/http/NetworkHttpClient.h"
#include "platform/http/Tcp.h"
#include "platform/sound/SpeakerAudio.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/Keychain.h"

#include <QStandardPaths>

namespace zelk {
namespace {

std::shared_ptr<Storage> openStorage(const DesktopOptions& options) {
    const QString folder = options.storageFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/storage"_s
                               : options.storageFolder;
    // This object ends with the function, so the storage may use the pointer only while it is
    // being constructed.
    SystemKeychain keychain(options.descriptor.id);
    return std::make_shared<FileStorage>(folder, options.useKeychain ? &keychain : nullptr);
}

} // namespace

std::unique_ptr<Platform> makeDesktopPlatform(const DesktopOptions& options) {
    // The constructor already makes this the current platform. A service built below that calls
    // `platform()` gets this one, with the members assigned further down still null.
    auto services = std::make_unique<Platform>();
    services->http = std::make_shared<NetworkHttpClient>();
    services->gameServer = std::make_shared<WebSocketDialer>();
    services->tcp = std::make_shared<NetworkTcpConnector>();
    services->storage = openStorage(options);
    services->audio = std::make_shared<SpeakerAudio>();
    services->device = std::make_shared<DesktopDevice>(options.descriptor, options.manufacturer);
    // A desktop offers none of these.
    services->billing = std::make_shared<Billing>();
    services->social = std::make_shared<SocialSignIn>();
    services->push = std::make_shared<PushService>();
    services->identity = std::make_shared<IdentityService>();
    return services;
}

} // namespace zelk
