/*
 * Tests the sandbox's web site and game server from the outside, as clients meet them. Web calls
 * go to sandbox.web, either answered on the spot or sent and answered as time passes. Game clients
 * connect through the sandbox's network and record the replies, which come in only when the
 * stepped clock is advanced, so every request is followed by a short advance. Coins, bots and
 * decks are set directly on the sandbox before the step they should affect. The last test repeats
 * the sign-in over real sockets and in real time.
 */
#include "platform/events/LiveScheduler.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/gameserver/GameClient.h"
#include "platform/http/Json.h"
#include "platform/http/NetworkHttpClient.h"
#include "sandbox/Loopback.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ScriptedUser.h"
#include "sandbox/features/Crowd.h"
#include "sandbox/game/Strategy.h"
#include "sandbox/table/TableWire.h"
#include "support/CardText.h"
#include "support/RunUntil.h"

#include <gmock/gmock.h>

namespace zelk::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty body makes a GET and any other a POST. Without a session id the cookie is still sent,
// with an empty value.
HttpRequest requestTo(const Sandbox& sandbox, const QString& path, const QJsonObject& body = {},
                      const QString& sid = {}) {
    return {QUrl(sandbox.siteLink() + path),
            body.isEmpty() ? "GET" : "POST",
            {{"Cookie", "xf_session=" + sid.toUtf8()}, {"Content-Type", "text/json"}},
            Json::write(body)};
}

// The password doubles as the phone number, so the same body serves both registering and signing
// in.
QJsonObject credentials(const QString& name, const QString& password) {
    return {{u"username"_s, name}, {u"pass"_s, password}, {u"phone"_s, password}};
}

// A body that is not a JSON object becomes an empty object, so a later look at a missing key fails
// the expectation instead of stopping the test.
QJsonObject jsonOf(const HttpResponse& response) {
    return Json::parse(response.body).value_or(QJsonValue()).toObject();
}

/// The platform's client, and what it has heard.
class Caller : public Scope {
public:
    explicit Caller(Dialer& dialer) : client(make<GameClient>(dialer)) {
        // Replies are kept by command in the order they came, so at(0) is the first of its kind
        // and the size tells how many there were.
        client->addEventListener(ServerEvent::EXTENSION_RESPONSE, this,
                                 [this](ServerEvent& event) { responses[event.command].push_back(event.params); });
        client->addEventListener(ServerEvent::CONNECTION_LOST, this,
                                 [this](ServerEvent& event) { loss = event.reason; });
        client->addEventListener(ServerEvent::ROOM_JOIN, this,
                                 [this](ServerEvent& event) { moves << u'+' + event.room->name; });
        client->addEventListener(ServerEvent::USER_EXIT_ROOM, this, [this](ServerEvent& event) {
            // Other users leaving a room raise the same event; only the caller's own exits belong
            // in the moves.
            if (event.user->isMe)
                moves << u'-' + event.room->name;
        });
    }

    void logIn(const Sandbox& sandbox, int uid, const QString& sid) {
        // Login has to wait for the connection. The listener goes after one use, since a caller
        // may log in again, and an old one would then repeat the login with its former session.
        client->addEventListener(
            ServerEvent::CONNECTION, this,
            [this, uid, sid] {
                client->login(QString::number(uid), {}, u"sfszelk"_s, {{u"v"_s, 14}, {u"s"_s, sid}});
            },
            {.once = true});
        client->connect(sandbox.address.host, sandbox.address.gamePort);
    }

    Ref<GameClient> client;
    std::map<QString, std::vector<DataObject>> responses;
    QStringList moves;
    std::optional<DisconnectReason> loss;
};

class SandboxServers : public testing::Test, public Scope {
protected:
    // Answered within the call, so no clock step is needed.
    QJsonObject call(const QString& route, const QJsonObject& body = {}, const QString& sid = {}) {
        return jsonOf(sandbox.web.respond(requestTo(sandbox, u"api/user/"_s + route, body, sid)));
    }

    void logIn(Caller& caller) {
        // Opens a new session every time, so logging in again after a disconnect works with a
        // valid one.
        caller.logIn(sandbox, account.uid, sandbox.accounts.openSession(account));
        clock.advance(10ms);
    }

    void request(const QString& command, const DataObject& params = {}) {
        me.client->sendExtensionRequest(command, params);
        clock.advance(10ms);
    }

    void join(Place place, DataObject params = {}) {
        // The place travels as three bytes: zone, room and table.
        request(u"j"_s, params.put(u"v"_s, ByteList{Byte(place.zone), Byte(place.room), Byte(place.table)}));
    }

    template <class F>
    bool advanceUntil(Millis limit, F isDone) {
        // The condition is checked before each 100ms step and once more for the result, so one
        // that also acts may run again after it was met.
        for (const Millis end = clock.now() + limit; !isDone() && clock.now() < end;)
            clock.advance(100ms);
        return isDone();
    }

    // The order of these members matters: the account is a reference into the sandbox and the
    // caller uses its network, so both need it built first, and the caller has to go before it.
    SteppedScheduler clock;
    Sandbox sandbox;
    Account& account = sandbox.accounts.add({u"lan anh"_s, u"hoa sen"_s});
    Caller me{sandbox.network};
};

TEST_F(SandboxServers, RegistersAndSignsIn) {
    // The name is percent-encoded and in lower case. It is KO while nobody has it and OK once it
    // is registered with a capital, so names are compared without regard to case.
    EXPECT_EQ(call(u"check-name/c%E1%BB%9D%20th%E1%BB%A7"_s)[u"status"], u"KO"_s);
    EXPECT_EQ(call(u"register1"_s, credentials(u"Cờ thủ"_s, u"bí mật"_s))[u"status"], u"OK"_s);
    EXPECT_EQ(call(u"check-name/c%E1%BB%9D%20th%E1%BB%A7"_s)[u"status"], u"OK"_s);
    EXPECT_EQ(call(u"register1"_s, credentials(u"cờ thủ"_s, u"khác hẳn"_s))[u"status"], u"KO"_s);
    EXPECT_EQ(call(u"login"_s, credentials(u"Cờ thủ"_s, u"khác hẳn"_s))[u"status"], u"KO"_s);

    const QJsonObject reply = call(u"login"_s, credentials(u"Cờ thủ"_s, u"bí mật"_s));
    const auto configuration = Json::parse(sandbox.cipher.decrypt(reply[u"cfg"].toString()).value());
    EXPECT_EQ(configuration.value()[u"port"], sandbox.address.gamePort);

    const QJsonObject profile{{u"fbUid"_s, u"77"_s}, {u"fbUserName"_s, u"Cờ thủ"_s}};
    const QJsonObject social = call(u"fb-login"_s, profile);
    EXPECT_NE(social[u"uid"], reply[u"uid"]) << "a social name does not open the account of that name";
    // The social id decides, not the name, so the same profile finds the same account again.
    EXPECT_EQ(call(u"fb-login"_s, profile)[u"uid"], social[u"uid"]);
}

TEST_F(SandboxServers, PrivateRoutesNeedTheSessionCookie) {
    // A slash from the Base64 text would split the path, so the token carries an underscore in its
    // place.
    const QString token = sandbox.cipher.encrypt(QByteArray::number(account.uid) + ",2").replace(u'/', u'_');
    EXPECT_EQ(sandbox.web.respond(requestTo(sandbox, u"api/user/detail/"_s + token, {}, u"null"_s)).status, 401);
    EXPECT_EQ(call(u"detail/"_s + token, {}, sandbox.accounts.openSession(account))[u"n"], account.name);

    const HttpResponse avatar = sandbox.web.respond(requestTo(sandbox, u"game/avatar?id=%1&type=s"_s.arg(account.uid)));
    EXPECT_EQ(QImage::fromData(avatar.body).size(), QSize(96, 96));
}

TEST_F(SandboxServers, ATestCanHoldDelayAndFailARoute) {
    std::vector<int> statuses;
    const auto ask = [&](Millis wait) {
        sandbox.web.send(requestTo(sandbox, u"api/user/check-name/abc"_s),
                         {this, [&](const HttpResponse& response) { statuses.push_back(response.status); }});
        clock.advance(wait);
    };
    // A held request gets no answer however long the wait.
    sandbox.web.hold(u"check-name/"_s);
    ask(10s);
    EXPECT_THAT(statuses, IsEmpty());
    // Lifting the hold lets the first request finish with 200. The second, set to fail and delayed
    // by 2s, is still open after 1s and then ends with status 0.
    sandbox.web.restore(u"check-name/"_s);
    sandbox.web.fail(u"check-name/"_s);
    sandbox.web.delay(u"check-name/"_s, 2s);
    ask(1s);
    EXPECT_THAT(statuses, ElementsAre(200));
    clock.advance(1s);
    EXPECT_THAT(statuses, ElementsAre(200, 0));
    EXPECT_EQ(sandbox.web.requests(u"check-name/"_s).at(1).tail, u"abc"_s);
}

TEST_F(SandboxServers, TheGameServerChecksTheSessionAndKeepsOneLogin) {
    Account& other = sandbox.accounts.add({u"kẻ gian"_s});
    // The session is valid but belongs to another account, so the server must not log this one in.
    me.logIn(sandbox, account.uid, sandbox.accounts.openSession(other));
    clock.advance(10ms);
    EXPECT_EQ(me.client->mySelf(), nullptr);

    logIn(me);
    EXPECT_EQ(me.responses[u"ig"_s].at(0).require<DataArray>(u"zCfig"_s).size(), 7);
    EXPECT_EQ(me.responses[u"uc"_s].size(), 1u);
    sandbox.accounts.setCoins(account, 100);
    request(u"fc"_s);
    // The request adds 30'000 to the 100 coins set just before.
    EXPECT_EQ(me.client->mySelf()->variables.get<double>(u"c"_s), 30'100);

    Caller elsewhere(sandbox.network);
    // The second login of the same account removes the first, which is told so before its
    // connection is kicked.
    logIn(elsewhere);
    EXPECT_EQ(me.responses[u"al"_s].size(), 1u);
    EXPECT_EQ(me.loss, DisconnectReason::Kick);
    EXPECT_NE(elsewhere.client->mySelf(), nullptr);
}

TEST_F(SandboxServers, ASeatIsRefusedForCoinsAndForThePassword) {
    logIn(me);
    me.client->joinRoom(u"1_2"_s);
    const Place locked{1, 2, 5};
    // Each attempt draws one error, in this order: a table number that does not exist, a wrong
    // password, no password at all, and too few coins.
    join({1, 2, 30});
    join(locked, {{u"w"_s, u"0000"_s}});
    join(locked, {{u"i"_s, true}});
    sandbox.accounts.setCoins(account, 20'000);
    join({1, 2, 0});

    std::vector<ExtError> errors;
    for (const DataObject& error : me.responses[u"x"_s])
        errors.push_back(ExtError(error.require<Byte>(u"e"_s)));
    EXPECT_THAT(errors, ElementsAre(ExtError::NoSuchTable, ExtError::WrongPassword, ExtError::WrongPassword,
                                    ExtError::NotEnoughCoins));

    sandbox.accounts.setCoins(account, 5'000'000);
    join(locked, {{u"w"_s, Crowd::PASSWORD.toString()}});
    // The table is entered before the lobby room is left, and the refused attempts leave no trace
    // in the moves.
    EXPECT_THAT(me.moves, ElementsAre(u"+1_2"_s, u"+1_2_5"_s, u"-1_2"_s));
}

TEST_F(SandboxServers, ANewcomerIsDealtInWithinSecondsWhereverTheBotsSit) {
    sandbox.accounts.setCoins(account, 5'000'000);
    ScriptedUser(sandbox, {u"người xem"_s}).join({1, 0});
    const Place full{1, 0, 1};
    ASSERT_EQ(sandbox.tables.at(full).room().variables.get<int>(u"c"_s), 4);

    logIn(me);
    ScriptedUser hurried(sandbox, {u"vội vàng"_s});
    // Asks for any table in zone 1 with a stake of 2000 and the kitty, where the other player
    // names a full one.
    hurried.request(u"q"_s, {{u"z"_s, Byte(1)}, {u"i"_s, 2000}, {u"g"_s, true}});
    join(full);
    clock.advance(8s);

    // A hand has nine cards, or ten for the player who opens. Getting one at a table that had four
    // players means that a bot gave up its seat.
    EXPECT_GE(me.responses[u"l"_s].at(0).require<ByteList>(u"p"_s).size(), 9);
    EXPECT_GE(hurried.received(u"l"_s).at(0).require<ByteList>(u"p"_s).size(), 9);
    const TableSettings& chosen = sandbox.tables.of(hurried.account)->settings();
    EXPECT_EQ(chosen.stake, 2000);
    EXPECT_TRUE(chosen.kitty);
}

TEST_F(SandboxServers, AGameIsPlayedOverTheWireAndPaidAsTheSummarySays) {
    logIn(me);
    request(u"q"_s, {{u"z"_s, Byte(1)}});
    const Dealer& dealer = sandbox.tables.of(account)->dealer();
    // The condition also plays: whenever it is the account's turn, it sends the bot's move over
    // the wire. The phase is tested first because the game is only read while one is being played.
    ASSERT_TRUE(advanceUntil(3min, [&] {
        if (dealer.phase() == Dealer::Phase::Playing && !dealer.game()->ending() &&
            dealer.game()->turn() == dealer.indexOf(account)) {
            const Act act = botMove(*dealer.game());
            request(TableWire::commandOf(act.type), TableWire::request(act));
        }
        return me.responses.contains(u"o"_s);
    }));

    // Covers the moves sent above, so the request format and the game's own acts agree.
    EXPECT_THAT(dealer.refusals(), IsEmpty());
    const int myIndex = 1;
    for (const DataObject& play : me.responses[u"p"_s])
        if (play.require<Byte>(u"t"_s) == Byte(ActType::Draw)) {
            // The card must be present in the player's own draws and absent from those of the
            // others.
            EXPECT_EQ(play.contains(u"c"_s), play.require<Byte>(u"u"_s) == myIndex) << "only the drawer sees the card";
        }
    const auto share = me.responses[u"s"_s].at(0).require<DataArray>(u"u"_s).require<DataObject>(myIndex);
    // The player started with 500'000, so the balance shown must differ from that by just the
    // amount in the summary.
    EXPECT_EQ(me.client->mySelf()->variables.get<double>(u"c"_s), 500'000 + share.require<qint64>(u"b"_s));
    EXPECT_EQ(me.client->lastJoinedRoom()->variables.get<int>(u"c"_s), -1);
    EXPECT_TRUE(advanceUntil(5s, [&] { return me.responses[u"l"_s].size() == 2; })) << "the bots deal again";
}

TEST_F(SandboxServers, APlayerWhoLeftIsPlayedForAndGetsTheWholeGameBack) {
    logIn(me);
    request(u"q"_s, {{u"z"_s, Byte(1)}});
    const Table& table = *sandbox.tables.of(account);
    const int playerId = me.client->mySelf()->playerId;
    ASSERT_TRUE(advanceUntil(15s, [&] { return me.responses.contains(u"a"_s); }));

    sandbox.game.disconnect(account, DisconnectReason::Idle);
    clock.advance(6s);
    EXPECT_EQ(me.loss, DisconnectReason::Idle);
    logIn(me);
    // A player with a seat in a running game who asks for another table is told the name of his
    // own.
    join({1, 3, 0});
    EXPECT_EQ(me.responses[u"m"_s].at(0).get<QString>(u"b"_s), table.place().name());

    join(table.place());
    EXPECT_EQ(me.client->mySelf()->playerId, playerId);
    const DataObject snapshot = me.responses[u"r"_s].at(0);
    // The snapshot repeats the deal as it was first sent, hand included, so the client can rebuild
    // the game from its start.
    EXPECT_EQ(snapshot.get<DataObject>(u"b"_s), me.responses[u"l"_s].at(0));
    const auto messages = snapshot.require<DataArray>(u"v"_s);
    EXPECT_EQ(messages.size(), std::ssize(table.dealer().game()->history()) + 1);
    // The list has one entry more than the history, and it comes first. The opener's discard is at
    // 1 and the draw of player 1 at 2, made from the top of the stock.
    const Act myDraw = TableWire::readAct(messages.require<DataObject>(2));
    EXPECT_EQ(myDraw.player, 1);
    EXPECT_EQ(myDraw.card, table.dealer().game()->deal().stock.front());
}

TEST_F(SandboxServers, PeopleAloneShareATable) {
    sandbox.options.bots.perTable = 0;
    const Place place{1, 0, 3};
    ScriptedUser owner(sandbox, {u"chủ bàn"_s});
    ScriptedUser guest(sandbox, {.name = u"khách quý"_s, .coins = 20'001});
    owner.join(place);
    guest.join(place);
    const Dealer& dealer = sandbox.tables.at(place).dealer();
    guest.request(u"a"_s);
    ASSERT_FALSE(dealer.isBusy()) << "only the owner deals";

    // The deck has to be stacked before the owner deals. The ten cards go to the opener and
    // contain no pair and no near neighbours in a suit, so he can go out at once.
    sandbox.tables.stackDeck({.hands = {test::values("As 4s 8s 2d 5d 10d 3h 6h Qh Kc")}});
    owner.request(u"a"_s);
    logIn(me);
    join(place);
    EXPECT_FALSE(me.client->mySelf()->isPlayer());
    EXPECT_FALSE(me.responses[u"r"_s].at(0).require<DataObject>(u"b"_s).contains(u"p"_s)) << "a spectator sees no hand";

    clock.advance(Dealer::DEAL_TIME);
    // Sent by the guest in the name of player 0, and so ignored.
    guest.request(u"w"_s, TableWire::request({ActType::GoOut, 0}));
    ASSERT_THAT(dealer.game()->history(), IsEmpty()) << "nobody moves for another player";
    owner.play({ActType::GoOut});
    clock.advance(10s);

    EXPECT_EQ(me.responses[u"w"_s].at(0).get<Byte>(u"m"_s), GoingOut::KHAN);
    const Room* room = me.client->lastJoinedRoom();
    // The guest began with 20'001 coins and lost the game, which leaves too little for another.
    // The spectator has taken a seat meanwhile.
    EXPECT_FALSE(room->userByName(QString::number(guest.account.uid))->isPlayer()) << "too poor to go on";
    EXPECT_GT(me.client->mySelf()->playerId, room->userByName(QString::number(owner.account.uid))->playerId);

    clock.advance(100s);
    EXPECT_EQ(sandbox.tables.of(owner.account), nullptr) << "an owner who does not deal is sent away";
}

TEST_F(SandboxServers, ASlowPlayerIsPingedAndHurriedUntilAnswering) {
    sandbox.options.bots.perTable = 1;
    logIn(me);
    join({1, 0, 3});
    clock.advance(2s);
    request(u"a"_s);
    const Game& game = *sandbox.tables.of(account)->dealer().game();
    // The account deals and opens, so it is player 0 in the history.
    const auto myDraws = [&] {
        return std::ranges::count_if(game.history(),
                                     [](const Act& act) { return act.player == 0 && act.type == ActType::Draw; });
    };

    // Even 20s past the opening time nothing is played for the silent player. Within the next 12s
    // the server has made the opening discard and, a turn later, the draw.
    clock.advance(Dealer::DEAL_TIME + Dealer::OPENING_TIME + 20s);
    EXPECT_THAT(game.history(), IsEmpty());
    ASSERT_TRUE(advanceUntil(12s, [&] { return myDraws() == 1; }));
    EXPECT_EQ(me.responses[u"y"_s].size(), 1u);

    // Answering the ping ends the hurry: 15s later the last move is still that draw, so the
    // discard is left to the player.
    request(u"y"_s);
    clock.advance(15s);
    EXPECT_EQ(game.history().back().type, ActType::Draw);
    EXPECT_EQ(myDraws(), 1);
}

TEST(SandboxLoopback, ServesOverRealSockets) {
    LiveScheduler clock;
    // The loopback serves this sandbox and is declared after it, so it closes its sockets first.
    Sandbox sandbox;
    const Loopback loopback(sandbox);
    Scope scope;

    NetworkHttpClient http;
    QJsonObject reply;
    http.send(requestTo(sandbox, u"api/user/register1"_s, credentials(u"lan anh"_s, u"hoa sen"_s)),
              {&scope, [&](const HttpResponse& response) { reply = jsonOf(response); }});
    ASSERT_TRUE(runUntil([&] { return !reply.isEmpty(); }));

    int status = 0;
    // Uses the session that the registration returned; the game login below presents the same one.
    http.send(requestTo(sandbox, u"api/user/get-init-data2"_s, {{u"app"_s, 2}}, reply[u"sid"].toString()),
              {&scope, [&](const HttpResponse& response) { status = response.status; }});
    ASSERT_TRUE(runUntil([&] { return status != 0; }));
    EXPECT_EQ(status, 200);

    WebSocketDialer dialer;
    Caller me(dialer);
    me.logIn(sandbox, Json::toInt(reply[u"uid"]), reply[u"sid"].toString());
    // This message comes after a successful login, so it shows that the whole path works over the
    // web socket.
    EXPECT_TRUE(runUntil([&] { return me.responses.contains(u"ig"_s); }));
}

} // namespace
} // namespace zelk::sandbox
