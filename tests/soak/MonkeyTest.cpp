/*
 * Lets a monkey play the real client against the sandbox while replies and messages are lost,
 * delayed, forged or replayed, and then demands that a whole game can still be played. The fixture
 * puts `UnreliableWeb` before the sandbox's web back end and signs in while all its chances are
 * still zero. Both tests act in a loop, add trouble of their own between moves, and end in
 * `calmDownAndPlay`. The web, the monkey and the loops draw from one `Random`, so one draw more or
 * less shifts all that follow.
 */
#include "soak/Monkey.h"
#include "platform/http/Json.h"
#include "sandbox/MemoryBroker.h"
#include "sandbox/features/Friends.h"
#include "sandbox/features/Tournaments.h"
#include "soak/Forgery.h"
#include "support/Soak.h"

#include <iostream>

namespace zelk::soak {
namespace {

/// Each test runs as several, on seeds of their own, so that they can share the processors.
constexpr int SHARES = 4;

/// Stands between the client and the sandbox's web back end, and loses, delays, falsifies or replays replies.
class UnreliableWeb : public HttpClient, public Scope {
public:
    UnreliableWeb(HttpClient& web, Random& random) : web_(web), random_(random) {}

    void send(const HttpRequest& request, Callback<HttpResponse> onDone) override {
        web_.send(request, {this, [this, path = request.url.path(), onDone](HttpResponse response) {
                                // Recorded as it came, before any tampering, so a forged reply is
                                // never what gets replayed.
                                if (response.isOk())
                                    recorded_[path] = response;
                                if (!recorded_.empty() && random_.chance(replaying))
                                    response = random_.chance(0.5) && recorded_.contains(path)
                                                   ? recorded_.at(path)
                                                   : anyOf(random_, recorded_).second;
                                // Parsed after the replay, so a replayed body can be forged too. A
                                // body that is not JSON goes on unforged.
                                const auto json = Json::parse(response.body);
                                if (random_.chance(failing))
                                    response = {};
                                else if (json && random_.chance(forging))
                                    response.body = Json::write(forge(*json, random_));
                                // Replies may overtake one another: one held for 8000 ms arrives
                                // after one that came a second later and was not held.
                                const Millis delay(random_.chance(delaying) ? random_.between(0, 8000) : 0);
                                scheduler().after(this, delay, [onDone, response] { onDone(response); });
                            }});
    }

    // The chance of each, for every reply. A replayed reply is an earlier one to the same path or to any other.
    double failing = 0;
    double delaying = 0;
    double forging = 0;
    double replaying = 0;

private:
    HttpClient& web_;
    Random& random_;
    std::map<QString, HttpResponse> recorded_;
};

struct Soak : testing::TestWithParam<int> {
    Soak() {
        app.platform.services.http = web;
        // The broker is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing.
        app.platform.services.tcp.reset(&broker, [](const void*) {});
        app.platform.social.offered = true;
        app.platform.social.profile = QJsonObject{{"name", "Khách"}};
        app.sandbox.feature<sandbox::Tournaments>().openSoon();
        auto& friends = app.sandbox.feature<sandbox::Friends>();
        friends.giveCompany(app.player);
        friends.serve(broker);
        app.signIn();
    }

    void TearDown() override {
        std::cout << "Views seen: " << monkey.viewsSeen().join(u' ').toStdString() << '\n'
                  << "Views not seen: " << monkey.viewsNotSeen().join(u' ').toStdString() << '\n';
    }

    void calmDownAndPlay() {
        web->failing = web->delaying = web->forging = web->replaying = 0;
        // Cleared while the map `recorded` still lives in the test's body, since the hook holds it
        // by reference.
        app.sandbox.game.wiretap.rewrite = nullptr;
        app.sandbox.network.setReachable(true);
        broker.setReachable(true);
        app.sandbox.network.setDelay(0ms);
        monkey.proveThatAGameCanBePlayed();
    }

    // Seed 3 gives the four shares 12 to 15 and seed 4 goes on from 16, so different seeds never
    // repeat a run.
    const std::uint64_t runSeed = std::uint64_t(seed()) * SHARES + GetParam();
    Random random{runSeed};
    /// The messaging runs on the stepped clock too. It outlives the client and the sandbox, which hold its links.
    sandbox::MemoryBroker broker;
    Journey app{{.window = GetParam() % 2 == 0 ? QSize(480, 310) : QSize(560, 315),
                 .begin = JourneyOptions::Begin::AtLogin,
                 .sandbox = {.seed = runSeed, .recordRequests = false, .imageNotices = true}}};
    // Wraps a part of `app`, so it must be declared after it.
    std::shared_ptr<UnreliableWeb> web = std::make_shared<UnreliableWeb>(app.sandbox.web, random);
    Monkey monkey{app, random};
};

TEST_P(Soak, AMonkeyOnABadNetworkLeavesAGameThatCanBePlayed) {
    web->failing = 0.1;
    web->delaying = 0.3;
    MemoryNetwork& network = app.sandbox.network;
    for (int action = 0; action < amount(6000, 200'000) / SHARES; ++action) {
        monkey.act();
        // Each value comes up about once in a thousand actions. What cases 4 and 7 shut is opened
        // by the chance of 0.02 below, after some 50 actions on average. That does not lift the
        // delay of case 5.
        switch (random.between(0, 1000)) {
        case 0:
        case 1: network.cut(); break;
        case 2: network.silence(); break;
        case 3: app.sandbox.game.disconnect(app.player, static_cast<DisconnectReason>(random.between(0, 4))); break;
        case 4: network.setReachable(false); break;
        case 5: network.setDelay(Millis(random.between(0, 1500))); break;
        case 6: broker.cut(); break;
        case 7: broker.setReachable(false); break;
        default:
            if (random.chance(0.02)) {
                network.setReachable(true);
                broker.setReachable(true);
            }
        }
    }
    calmDownAndPlay();
}

TEST_P(Soak, AHostilePeerLeavesAGameThatCanBePlayed) {
    // One recording is kept of each kind of message, so that the rare kinds are replayed as often as the common.
    std::map<std::pair<MessageType, QString>, Message> recorded;
    web->forging = 0.3;
    web->replaying = 0.1;
    app.sandbox.game.wiretap.rewrite = [&](const Message& message) {
        // Keeps the message as it was before forging. Those without a command share one entry for
        // their type, and a newer message replaces the older.
        recorded[{message.type, message.body.get<QString>(MessageKey::COMMAND).value_or(QString())}] = message;
        const double chance = message.type == MessageType::ExtensionResponse ? 0.15 : 0.01;
        return random.chance(chance) ? forge(message, random) : message;
    };
    for (int action = 0; action < amount(6000, 100'000) / SHARES; ++action) {
        monkey.act();
        // Looked up on every pass, because the player may have lost the connection since the last
        // one.
        const sandbox::Peer* peer = app.sandbox.game.peer(app.player.uid);
        if (!peer || recorded.empty() || !random.chance(0.1))
            continue;
        const Message& replayed = anyOf(random, recorded).second;
        // An extension response that was picked is always sent, any other kind one time in ten.
        if (replayed.type == MessageType::ExtensionResponse || random.chance(0.1))
            peer->session->send(random.chance(0.8) ? forge(replayed, random) : replayed);
    }
    calmDownAndPlay();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, SHARES));

} // namespace
} // namespace zelk::soak
