/*
 * Tests MQTTClient's packets byte by byte: the test itself plays the broker through ScriptedTcp,
 * and a stepped clock stands in for waiting. `Wire` gathers the client's events and its output;
 * reading either one empties it, so an expectation covers only what happened since the last look.
 */
#include "mqtt/MQTTClient.h"
#include "mqtt/PacketCases.h"
#include "platform/events/SteppedScheduler.h"
#include "support/ScriptedTcp.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

/// A client whose broker is the test. Packets are written in hexadecimal.
struct Wire : Scope {
    // Listens before connecting, so that no event is missed. The socket's `accept` only opens the
    // connection; the client is not in service until `Wire::accept` answers its CONNECT.
    explicit Wire(const MqttOptions& options = {.clientid = 7}) : client(make<MQTTClient>(tcp, options)) {
        using E = MQTTEvent;
        for (const E::Type type : {E::CONNECT, E::RECONNECT, E::CLOSE, E::RECLOSE, E::ERROR})
            client->addEventListener(type, this, [this](const E& event) { heard << event.type().c_str(); });
        client->topicEvent.add(this, [this](const MqttPublishEvent& event) {
            // Written as topic, direction and payload in hexadecimal: "a<01" came in, "a>01" has
            // been sent to its end.
            heard << event.topic + (event.tpe == MqttPublishEvent::SEND ? u'>' : u'<') + event.payLoad.toHex();
        });
        client->connect();
        socket().accept();
    }

    // The latest socket, so after a reconnect the helpers talk to the new connection.
    ScriptedTcp::Socket& socket() { return *tcp.sockets.back(); }
    void receive(const char* hex) { socket().receive(QByteArray::fromHex(hex)); }
    std::string written() { return std::exchange(socket().written, {}).toHex().toStdString(); }
    std::string events() { return std::exchange(heard, {}).join(u' ').toStdString(); }

    void accept() {
        receive("20 02 0000");
        written();
        events();
    }

    SteppedScheduler clock;
    ScriptedTcp tcp;
    Ref<MQTTClient> client;
    QStringList heard;
};

TEST(MqttWire, MalformedPacketsAreIgnoredHoweverTheyAreSplit) {
    for (const auto& [what, hex, events, answer] : test::PACKET_CASES) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        // Single bytes and threes cut through headers, lengths and ids, which the client must then
        // put together again.
        for (const qsizetype piece : {qsizetype{1}, qsizetype{3}, bytes.size()}) {
            // A new client for each split, so that no half-read packet is carried over. Its
            // CONNECT is thrown away first.
            Wire wire;
            wire.written();
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                wire.socket().receive(bytes.mid(at, piece));
            EXPECT_EQ(wire.events(), events) << what;
            EXPECT_EQ(wire.written(), answer) << what;
            EXPECT_FALSE(wire.client->isServicing()) << what;
        }
    }
}

TEST(MqttWire, ConnectCarriesTheWillAndAPasswordOnlyWithAUser) {
    EXPECT_EQ(Wire({.clientid = 7, .username = u"u"_s, .password = u"p"_s, .cleanSession = false}).written(),
              "102400064d514973647003d4003c00013700076f66666c696e65000400000007000175000170");
    // Without a user the password is left out, and the flags byte is 02, a clean session alone.
    EXPECT_EQ(Wire({.clientid = 7, .password = u"p"_s, .will = false}).written(), "100f00064d51497364700302003c000137");
}

TEST(MqttWire, PublishesFinishByTheirQualityAndIdsSkipZero) {
    Wire wire;
    wire.accept();
    // QoS 0 carries no id and finishes at once; the other two take the ids 2 and 3.
    for (int qos = 0; qos <= 2; ++qos)
        wire.client->publishData(u"a"_s, QByteArray(1, char(qos)), qos);
    EXPECT_EQ(wire.written(), "300400016100"
                              "3206000161000201"
                              "3406000161000302");
    EXPECT_EQ(wire.events(), "a>00");
    // Id 3 needs two steps, 5002 answered by 6202 and then 7002. The second 4002 for id 2 finds
    // nothing left to finish, so "a>01" is heard once.
    wire.receive("5002 0003 7002 0003 4002 0002 4002 0002");
    EXPECT_EQ(wire.events(), "a>02 a>01");
    EXPECT_EQ(wire.written(), "62020003");

    // Ids 4 to 54 make 51 open publishes. Each payload equals its id, so the event tells which one
    // finished.
    for (int id = 4; id <= 54; ++id)
        wire.client->publishData(u"a"_s, QByteArray(1, char(id)), 1);
    wire.receive("4002 0004 4002 0005");
    EXPECT_EQ(wire.events(), "a>05") << "the 51st pushes the first out";

    // Uses up the ids to 65535. The next would wrap to 0, which MQTT forbids, so the subscription
    // goes out with id 1.
    for (int id = 55; id <= 0xFFFF; ++id)
        wire.client->unsubscribe({});
    wire.written();
    wire.client->subscribe({{u"a"_s, 2}});
    EXPECT_EQ(wire.written(), "8206000100016102");
}

TEST(MqttWire, ReconnectsAfreshAtTheTenthSilentTickButNotAfterAHangUp) {
    Wire wire;
    wire.accept();
    wire.clock.advance(240s);
    // Any packet starts the count of silent ticks anew. Without that the reconnect would come 60 s
    // from here and not 300 s.
    wire.receive("d000 3005 0001");
    wire.clock.advance(299s);
    EXPECT_EQ(wire.events(), "");
    wire.clock.advance(1s);
    wire.socket().accept();
    wire.receive("2002 0000");
    EXPECT_EQ(wire.events(), "mqttReClose mqttReConnect");

    wire.socket().hangUp();
    wire.clock.advance(1h);
    EXPECT_EQ(wire.events(), "mqttClose");
    // Still the first socket and the one reconnect: an hour after the hang-up no third has been
    // opened.
    EXPECT_EQ(wire.tcp.sockets.size(), 2U);
}

TEST(MqttWire, AListenerMayCloseAndDropTheClientBetweenPackets) {
    Wire wire;
    wire.accept();
    // Emptying `wire.client` can drop the last reference while the client is still reading. It has
    // to survive that call, and the second packet of the same piece must not be reported.
    wire.client->topicEvent.add(&wire, [&] { std::exchange(wire.client, nullptr)->close(); });
    wire.receive("3004 000161 01 3004 000161 02");
    EXPECT_EQ(wire.events(), "a<01 mqttClose");
    EXPECT_EQ(wire.written(), "") << "no DISCONNECT";
}

} // namespace
} // namespace zelk
