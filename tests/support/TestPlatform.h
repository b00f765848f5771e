#pragma once

#include "platform/Platform.h"
#include "platform/gameserver/MemoryNetwork.h"
#include "platform/http/MemoryHttpClient.h"
#include "support/MemoryStorage.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedServices.h"
#include "support/ScriptedTcp.h"

namespace zelk {

/// `platform()` made of doubles, each within reach under its own type. Declare it after the scheduler.
class TestPlatform {
    /// Makes the double and puts it into its place among the services.
    template <class Double, class Service>
    static Double& install(std::shared_ptr<Service>& place) {
        const auto service = std::make_shared<Double>();
        place = service;
        return *service;
    }

public:
    Platform services;

    MemoryHttpClient& http = install<MemoryHttpClient>(services.http);
    MemoryNetwork& network = install<MemoryNetwork>(services.gameServer);
    ScriptedTcp& tcp = install<ScriptedTcp>(services.tcp);
    MemoryStorage& storage = install<MemoryStorage>(services.storage);
    RecordingAudio& audio = install<RecordingAudio>(services.audio);
    ScriptedDevice& device = install<ScriptedDevice>(services.device);
    ScriptedBilling& billing = install<ScriptedBilling>(services.billing);
    ScriptedSocialSignIn& social = install<ScriptedSocialSignIn>(services.social);
    ScriptedPush& push = install<ScriptedPush>(services.push);
    ScriptedIdentity& identity = install<ScriptedIdentity>(services.identity);
};

} // namespace zelk
