/*
 * Runs a game client against a bare session server and compares what each side hears. Most tests
 * use a simulated network under a stepped clock: the server sends a message, time advances, and
 * the client's events and rooms are checked. The network can delay, cut, silence or refuse links,
 * which shows whether a session resumes without loss or ends with the right reason. The last tests
 * turn to WebSockets, first how addresses are formed and then real connections on the local
 * machine.
 */
#include "platform/gameserver/GameClient.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/gameserver/SessionServer.h"
#include "platform/gameserver/WebSocketTransport.h"
#include "support/RunUntil.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <numeric>

namespace zelk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Tell = ServerMessages;
using E = ServerEvent;

/// A client and the bare server that it talks to, with all that each has heard.
struct Pair : Scope {
    Pair(Dialer& dialer, LinkListener& listener) : server(listener), client(make<GameClient>(dialer)) {
        // Both link and session follow the newest one accepted, so after a reconnection they refer
        // to the new link, and after another login to the new session.
        listener.linkAccepted.add(this, [this](Link* accepted) { link = accepted; });
        server.sessionOpened.add(this, [this](Session* opened) {
            session = opened;
            session->messageReceived.add(this, [this](const Message& message) { requests.push_back(message); });
            session->ended.add(this, [this](DisconnectReason reason) { sessionEnd = reason; });
        });
        // Events are recorded as copies in the order heard. This listener is added before those of
        // the tests, so an event is on record even when a test's listener then drops the client.
        for (const auto type : {E::CONNECTION, E::CONNECTION_RETRY, E::CONNECTION_RESUME, E::CONNECTION_LOST, E::LOGIN,
                                E::EXTENSION_RESPONSE, E::ROOM_JOIN, E::ROOM_REMOVE, E::ROOM_GROUP_SUBSCRIBE,
                                E::ROOM_VARIABLES_UPDATE, E::USER_COUNT_CHANGE, E::USER_ENTER_ROOM, E::USER_EXIT_ROOM,
                                E::USER_VARIABLES_UPDATE, E::SPECTATOR_TO_PLAYER, E::PUBLIC_MESSAGE})
            client->addEventListener(type, this, [this](ServerEvent& event) { events.push_back(event); });
    }

    std::vector<std::string> heard() const {
        std::vector<std::string> types;
        for (const ServerEvent& event : events)
            types.push_back(event.type());
        return types;
    }

    SessionServer server;
    Ref<GameClient> client;
    Ref<Link> link;
    Ref<Session> session;
    std::optional<DisconnectReason> sessionEnd;
    std::vector<Message> requests;
    std::vector<ServerEvent> events;
};

// A base of its own, because bases are constructed in the order they are listed: the clock and the
// network must exist before Pair, which takes the network in its constructor.
struct SteppedWorld {
    SteppedScheduler time;
    TestPlatform world;
};

struct GameServerLink : testing::Test, SteppedWorld, Pair {
    // The users and rooms below have been initialised by the time this body runs, so logIn() can
    // already use them.
    GameServerLink() : Pair(world.network, world.network) { logIn(); }

    void logIn() {
        client->connect(u"game.test"_s, 443);
        time.advance(0ms);
        tell(Tell::loggedIn(*me));
        // Forgets the events of connecting and logging in, so that a test sees only what it causes
        // itself.
        events.clear();
    }

    // Returns the latest event on record, which is an older one if the message caused none, so at
    // least one must have been heard. The reference holds until the next event is recorded.
    const ServerEvent& tell(const Message& message) {
        session->send(message);
        time.advance(0ms);
        return events.back();
    }

    // Changes the server's room first, since the message is made from it.
    void join(Room* room) {
        room->addUser(me);
        tell(Tell::roomJoined(*room));
    }

    // These are the server's side of the story. The client's own users and rooms are reached
    // through the client and its events.
    Ref<User> me = make<User>(u"11"_s);
    Ref<User> lan = make<User>(u"12"_s, User::NO_SEAT, DataObject{{"n", u"Lan"_s}});
    Ref<Room> lobby = make<Room>(u"0_1"_s, u"0_1"_s, false);
    Ref<Room> table = make<Room>(u"0_1_4"_s, u"0_1"_s, true);
};

TEST_F(GameServerLink, FollowsAUserThroughATable) {
    // Seat 0 is a real seat, so this user is a player, while Lan starts without one and counts as
    // a spectator.
    me->playerId = 0;
    join(table);
    Room* room = client->lastJoinedRoom();
    EXPECT_TRUE(client->mySelf()->isPlayer());

    const Ref<User> user = tell(Tell::userEntered(*table, *lan)).user;
    EXPECT_EQ(user->variables.get<QString>("n"), u"Lan"_s);
    EXPECT_EQ(room->spectatorCount, 1);

    lan->playerId = 2;
    EXPECT_TRUE(tell(Tell::seatChanged(*table, *lan)).is(E::SPECTATOR_TO_PLAYER));
    EXPECT_THAT(room->playerList(), ElementsAre(client->mySelf(), user.get()));

    // The new set lacks "n", yet "n" is named as changed; that is how the client learns to remove
    // it.
    lan->variables = {{"c", qint64(7)}};
    EXPECT_THAT(tell(Tell::userVariables(*lan, {"c", "n"})).changedVars, ElementsAre("c", "n"));
    EXPECT_TRUE(user->variables == lan->variables);
    EXPECT_TRUE(tell(Tell::publicMessage(*table, *me, u"chào"_s)).user->isMe);

    bool wasStillJoined = true;
    // When the exit event arrives, the user has already left the room but still has the seat
    // number, so a listener can tell which seat became free.
    client->addEventListener(E::USER_EXIT_ROOM, this, [&] { wasStillJoined = user->isJoinedInRoom(room); });
    EXPECT_EQ(tell(Tell::userLeft(*table, *lan)).user->playerId, 2);
    EXPECT_FALSE(wasStillJoined);
}

TEST_F(GameServerLink, LeavingAnEarlierRoomKeepsTheLastJoinedOne) {
    join(lobby);
    join(table);
    tell(Tell::userLeft(*lobby, *me));
    EXPECT_EQ(client->roomByName(lobby->name), nullptr);

    // No room is given, so the message goes to the last joined one, which must still be the table.
    client->sendPublicMessage(u"chào"_s);
    time.advance(0ms);
    EXPECT_EQ(requests.at(0).body.get<QString>(MessageKey::ROOM), table->name);

    EXPECT_EQ(tell(Tell::userLeft(*table, *me)).room->name, table->name);
    EXPECT_EQ(client->lastJoinedRoom(), nullptr);
}

TEST_F(GameServerLink, KnowsAGroupsRoomsOnlyWhileSubscribed) {
    join(lobby);
    table->variables = {{"k", 500}, {"g", 1.5}};
    // The lobby was known from joining it, and the subscription must keep that object instead of
    // making a second one.
    EXPECT_EQ(tell(Tell::subscribed(lobby->groupId, {lobby, table})).rooms.at(0), client->lastJoinedRoom());

    table->addUser(lan);
    EXPECT_EQ(tell(Tell::userCount(*table)).room->spectatorCount, 1);
    table->variables.remove("g");
    EXPECT_THAT(tell(Tell::roomVariables(*table, {"g"})).room->variables.keys(), ElementsAre("k"));

    // The table is forgotten with its group, but the lobby stays because the user is in it.
    tell(Tell::unsubscribed(lobby->groupId));
    // A count for a forgotten room raises no event, so tell() returns the one from the variables
    // update above.
    EXPECT_TRUE(tell(Tell::userCount(*table)).is(E::ROOM_VARIABLES_UPDATE)) << "nothing new is heard";
    EXPECT_EQ(client->roomByName(table->name), nullptr);
    EXPECT_TRUE(client->mySelf()->isJoinedInRoom(client->roomByName(lobby->name)));
}

TEST_F(GameServerLink, CutsWithMessagesInFlightLoseAndRepeatNothing) {
    // With 130 ms on the way and a message every 50 ms, two or three are travelling in each
    // direction whenever a cut comes.
    world.network.setDelay(130ms);
    std::vector<int> sent(200);
    std::iota(sent.begin(), sent.end(), 0);
    for (const int number : sent) {
        client->sendExtensionRequest(u"up"_s, {{"n", number}});
        session->send(Tell::extensionResponse(u"down"_s, {{"n", number}}));
        time.advance(50ms);
        // The second of each two cuts falls into the greeting of the new link.
        if (number % 70 == 45 || number % 70 == 48)
            world.network.cut();
    }
    time.advance(5s);

    std::vector<int> up, down;
    for (const Message& request : requests)
        up.push_back(request.body.require<DataObject>(MessageKey::PARAMS).require<int>("n"));
    for (const ServerEvent& event : events)
        if (event.is(E::EXTENSION_RESPONSE))
            down.push_back(event.params.require<int>("n"));
    // Comparing whole lists catches loss, repetition and wrong order at once.
    EXPECT_EQ(up, sent);
    EXPECT_EQ(down, sent);
    // Cuts come at 45 and 48, 115 and 118, 185 and 188. The second of each pair falls 150 ms after
    // the first, while the client is still reconnecting, so six cuts make three retries and three
    // resumes.
    EXPECT_EQ(std::ranges::count(heard(), "connectionRetry"), 3);
    EXPECT_EQ(std::ranges::count(heard(), "connectionResume"), 3);
}

TEST_F(GameServerLink, NoticesASilentLinkButNotAQuietOne) {
    // Five minutes without messages must not count as a broken link.
    time.advance(5min);
    EXPECT_THAT(heard(), IsEmpty());

    // The link now carries nothing, though nobody has closed it. The client has to notice by
    // itself, reconnect and still receive what was sent into the silence.
    world.network.silence();
    session->send(Tell::extensionResponse(u"late"_s));
    time.advance(10s);
    EXPECT_THAT(heard(), ElementsAre("connectionRetry", "connectionResume", "extensionResponse"));
}

TEST_F(GameServerLink, GivesUpWhenTheServerStaysOutOfReach) {
    join(table);
    events.clear();
    world.network.setReachable(false);
    world.network.cut();
    // One second before the window closes the client still counts as connected, although every
    // attempt to reach the server fails.
    time.advance(Session::RESUME_WINDOW - 1s);
    EXPECT_TRUE(client->isConnected());

    time.advance(1min);
    EXPECT_THAT(heard(), ElementsAre("connectionRetry", "connectionLost"));
    // Giving up also clears the user and the room, so nothing of the lost session is left for the
    // next one.
    EXPECT_EQ(client->mySelf(), nullptr);
    EXPECT_EQ(client->lastJoinedRoom(), nullptr);
    EXPECT_EQ(sessionEnd, DisconnectReason::Unknown);

    // The server is still out of reach, so the attempt ends in a connection event without success.
    // The host is kept as typed, capitals included.
    client->connect(u"Game.Test"_s, 443);
    time.advance(1min);
    EXPECT_TRUE(events.back().is(E::CONNECTION));
    EXPECT_FALSE(events.back().success);
    EXPECT_EQ(client->currentIp(), u"Game.Test"_s);
}

TEST_F(GameServerLink, ASessionThatEndedMeanwhileIsNotResumed) {
    world.network.cut();
    // Ends the session while no link can carry the news, so the client finds out when it tries to
    // resume: it hears of a loss and not of a resumption.
    session->end(DisconnectReason::Idle);
    time.advance(1s);
    EXPECT_THAT(heard(), ElementsAre("connectionRetry", "connectionLost"));
}

TEST_F(GameServerLink, EachEndHearsWhyTheOtherLeft) {
    // What was sent before the end must arrive before the client hears of the loss and its reason.
    session->send(Tell::extensionResponse(u"al"_s));
    session->end(DisconnectReason::Kick);
    time.advance(1min);
    EXPECT_THAT(heard(), ElementsAre("extensionResponse", "connectionLost"));
    EXPECT_EQ(events.back().reason, DisconnectReason::Kick);

    logIn();
    // Gives up the client from inside its own event. The second message must then reach no
    // listener, and the server hears that the client left on purpose.
    client->addEventListener(E::EXTENSION_RESPONSE, this, [this] { client = nullptr; });
    session->send(Tell::extensionResponse(u"first"_s));
    tell(Tell::extensionResponse(u"second"_s));
    EXPECT_THAT(heard(), ElementsAre("extensionResponse"));
    EXPECT_EQ(sessionEnd, DisconnectReason::Manual);
}

TEST_F(GameServerLink, ABrokenProtocolClosesTheLink) {
    // The last frame is well formed but has a number where the room belongs. Such an error in the
    // protocol's own messages ends the connection, unlike a wrong parameter in an extension
    // response, which the next test covers.
    const QByteArray frames[] = {"\xff", encodeFrame(Heartbeat{99}), encodeFrame(Hello{}),
                                 encodeFrame(Message{MessageType::RoomJoined, {{MessageKey::ROOM, 5}}})};
    for (const QByteArray& frame : frames) {
        logIn();
        // Sends on the link itself, past the session, which would wrap the bytes properly.
        link->send(frame);
        time.advance(1min);
        EXPECT_THAT(heard(), ElementsAre("connectionLost")) << frame.toHex().toStdString();
    }
}

TEST_F(GameServerLink, ARecordThatCannotBeReadDropsOnlyItsMessage) {
    int total = 0;
    client->addEventListener(E::EXTENSION_RESPONSE, this, [&](E& event) { total += event.params.require<int>("n"); });
    // The listener asks for an int and finds text, so require() throws out of it. That must cost
    // this message alone: the next one still arrives and adds 2.
    tell(Tell::extensionResponse(u"x"_s, {{"n", u"one"_s}}));
    tell(Tell::extensionResponse(u"x"_s, {{"n", 2}}));
    EXPECT_EQ(total, 2);
}

TEST(WebSocket, UsesTlsExceptOnLoopback) {
    // Loopback has to match as a whole: a name that merely begins with localhost gets TLS, and so
    // does an address in a private network. A host containing @ gives no address at all, since the
    // part before it would be read as a user name.
    const std::pair<QString, QString> cases[] = {{"127.0.0.1", "ws://127.0.0.1:443"},
                                                 {"localhost", "ws://localhost:443"},
                                                 {"::1", "ws://[::1]:443"},
                                                 {"game.test", "wss://game.test:443"},
                                                 {"192.168.1.2", "wss://192.168.1.2:443"},
                                                 {"localhost.game.test", "wss://localhost.game.test:443"},
                                                 {"localhost@game.test", ""},
                                                 {"", ""}};
    for (const auto& [host, address] : cases)
        EXPECT_EQ(WebSocketDialer::addressOf(host, 443).toString(), address);
}

TEST(WebSocket, ConnectsResumesAndRefusesAnOversizedFrame) {
    const SteppedScheduler time;
    WebSocketDialer dialer;
    WebSocketListener listener;
    Pair pair(dialer, listener);
    pair.client->connect(u"127.0.0.1"_s, listener.port());
    ASSERT_TRUE(runUntil([&] { return pair.client->isConnected(); }));

    // Closes the server's end, then sends in both directions at once. The request and the response
    // must both get across after the resumption, which makes four events with the first
    // connection.
    pair.link->close();
    pair.client->joinRoom(u"0_1"_s);
    pair.session->send(Tell::extensionResponse(u"uc"_s));
    ASSERT_TRUE(runUntil([&] { return pair.requests.size() == 1 && pair.events.size() == 4; }));

    // A single byte above the limit is enough for the client to end the connection.
    pair.link->send(QByteArray(Link::MAX_FRAME_BYTES + 1, 'x'));
    ASSERT_TRUE(runUntil([&] { return !pair.client->isConnected(); }));
    EXPECT_THAT(pair.heard(), ElementsAre("connection", "connectionRetry", "connectionResume", "extensionResponse",
                                          "connectionLost"));

    // The temporary listener is destroyed at the end of this statement, which leaves a port number
    // that nobody listens on.
    const int closedPort = WebSocketListener().port();
    // A refused port and an impossible one must both be reported as a failed connection event, so
    // that a caller is not left waiting.
    for (const int port : {closedPort, -1}) {
        pair.events.clear();
        pair.client->connect(u"127.0.0.1"_s, port);
        ASSERT_TRUE(runUntil([&] { return !pair.events.empty(); })) << port;
        EXPECT_FALSE(pair.events.back().success);
    }
}

} // namespace
} // namespace zelk
