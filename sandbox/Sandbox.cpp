/*
 * Builds the web back end, the game server and the tables over shared accounts, options and random
 * numbers, then lets the features hook into them. Sessions that open on the in-memory network go
 * to the game server. A client in this process gets there through `plugInto`; others are told an
 * address by `clientSettings`.
 */
#include "sandbox/Sandbox.h"

#include "platform/Platform.h"

namespace zelk::sandbox {

Sandbox::Sandbox(Options initial)
    : options(initial),
      random(options.seed),
      web(accounts, options),
      game(accounts, options),
      tables(game, accounts, zones, random),
      sessions_(network) {
    sessions_.sessionOpened.add(&game, &GameServer::accept);
    addFeatures(*this);
}

Sandbox::~Sandbox() {
    // A feature may use those before it, and none is to hear of the sessions that end with the sandbox.
    while (!features_.empty())
        features_.pop_back();
    game.cancelAll();
}

void Sandbox::plugInto(Platform& platform) {
    // The deleter does nothing: `web` and `network` are members of the sandbox, so the platform's
    // pointers must not free them.
    const auto keep = [](const void*) {};
    platform.http.reset(&web, keep);
    platform.gameServer.reset(&network, keep);
}

QJsonObject Sandbox::clientSettings() const {
    return {
        {u"host"_s, address.host},
        {u"port"_s, address.gamePort},
        {u"siteLink"_s, siteLink()},
        {u"cipherKey"_s, QString::fromLatin1(cipher.key().toBase64())},
        {u"manufacturer"_s, u"Android"_s},
        {u"phoneHotline"_s, u"0900000001"_s},
        {u"phoneSupport"_s, u"0900000002"_s},
        {u"linkForum"_s, u"https://forum.example.com/"_s},
        {u"linkFanpage"_s, u"https://social.example.com/zelk"_s},
        {u"androidAppUrl"_s, u"https://store.example.com/android/zelk"_s},
        {u"iosAppUrl"_s, u"https://store.example.com/ios/zelk"_s},
    };
}

QString Sandbox::siteLink() const {
    return u"http://%1:%2/"_s.arg(address.host).arg(address.webPort);
}

} // namespace zelk::sandbox
