/*
 * Runs MQTTClient against a broker over the network, with mosquitto_pub and mosquitto_sub as the
 * other side. The fixture connects and subscribes, then sorts what the client reports into two
 * lists: payloads that came in and payloads whose sending is complete. Steps wait for such a
 * report and not for a length of time.
 */
#include "platform/events/SteppedScheduler.h"
#include "sandbox/Broker.h"
#include "support/Printers.h"
#include "support/RunUntil.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

/// Our client on a real broker, with that broker's command-line clients as the other side.
struct RealBroker : testing::Test, Scope {
    // The session is kept, so the broker holds the subscription and queues lines while the client
    // is away. A second call replaces the client.
    void connect(MqttOptions options) {
        options.cleanSession = false;
        client = make<MQTTClient>(connector, options);
        client->addEventListener(MQTTEvent::ERROR, this, [this](const MQTTEvent& event) { error = event.message; });
        client->topicEvent.add(this, [this](const MqttPublishEvent& event) {
            (event.tpe == MqttPublishEvent::SEND ? finished : received) << event.payLoad;
        });
        client->connect();
        // An error ends the wait as well, so a test of a refusal can go on to read it.
        ASSERT_TRUE(runUntil([this] { return client->isServicing() || !error.isEmpty(); }));
    }

    /// The broker answers in order, so the subscription stands once a later publish is acknowledged.
    void subscribe(const QString& topic) {
        // Subscribed at QoS 2, the highest, so that a message is not delivered at a lower quality
        // than it was sent with.
        client->subscribe({{topic, 2}});
        // QoS 1, because QoS 0 finishes without any answer from the broker and would prove
        // nothing.
        client->publishData(u"elsewhere"_s, {}, 1);
        ASSERT_TRUE(runUntil([this] { return !finished.isEmpty(); }));
        // Emptied so that the tests count only their own publishes.
        finished.clear();
    }

    QByteArray run(const QString& program, const QStringList& arguments) const {
        const QStringList login{u"-h"_s, broker.host,     u"-p"_s, QString::number(broker.port),
                                u"-u"_s, broker.userName, u"-P"_s, broker.password};
        QProcess process;
        process.start(program, login + arguments);
        EXPECT_TRUE(runUntil([&] { return process.state() == QProcess::NotRunning; }));
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAll();
    }

    void theyPublish(const QString& topic, const QString& text, int qos) const {
        run(u"mosquitto_pub"_s, {u"-t"_s, topic, u"-m"_s, text, u"-q"_s, QString::number(qos)});
    }

    /// They keep a session, so that nothing is missed between two calls.
    QByteArray theyListen(const QString& topic, const QString& options) const {
        // %q:%x prints the quality and the payload in hexadecimal. The line is split at its
        // spaces, so neither the topic nor a single option may contain one.
        return run(u"mosquitto_sub"_s, u"-i them -c -q 2 -F %q:%x -t %1 %2"_s.arg(topic, options).split(u' '));
    }

    // Members go in reverse order, so the client is released before the connector, broker and
    // clock that it works with.
    SteppedScheduler clock;
    sandbox::Broker broker;
    NetworkTcpConnector connector;
    Ref<MQTTClient> client;
    QString error;
    QList<QByteArray> received;
    QList<QByteArray> finished;
};

TEST_F(RealBroker, CarriesEveryQualityOfServiceBothWays) {
    connect(broker.optionsFor(7));
    subscribe(u"in"_s);
    // Two bytes of length reach only to 16,383.
    const QString large(20'000, u'x'); // Three bytes of length.
    for (int qos = 0; qos <= 2; ++qos) {
        theyPublish(u"in"_s, large + QString::number(qos), qos);
        ASSERT_TRUE(runUntil([&] { return received.size() > qos; }));
        EXPECT_EQ(received.back(), (large + QString::number(qos)).toUtf8());

        // Retained, because a session queues nothing at QoS 0.
        const QString topic = u"out%1"_s.arg(qos);
        client->publish(topic, u"à"_s, qos, true);
        ASSERT_TRUE(runUntil([&] { return finished.size() > qos; }));
        // `publish` puts two bytes of length before the text: à is c3a0 in UTF-8, so at QoS 1 the
        // line reads 1:0002c3a0.
        EXPECT_EQ(theyListen(topic, u"-C 1"_s), QByteArray::number(qos) + ":0002c3a0\n");
    }
}

TEST_F(RealBroker, PublishesTheWillAndQueuesLinesForTheNextConnection) {
    // -E leaves as soon as the subscription stands. The kept session then queues the will, which
    // is published while nobody listens.
    theyListen(u"offline"_s, u"-E"_s);
    connect(broker.optionsFor(1001));
    subscribe(u"c1001"_s);
    client->close();
    // The will carries the client's id as four bytes: 1001 is 000003e9.
    EXPECT_EQ(theyListen(u"offline"_s, u"-C 1"_s), "2:000003e9\n");

    theyPublish(u"c1001"_s, u"one"_s, 2);
    theyPublish(u"c1001"_s, u"two"_s, 2);
    // There is no new `subscribe` here: both lines come from the kept session, in the order they
    // were sent.
    connect(broker.optionsFor(1001));
    ASSERT_TRUE(runUntil([this] { return received.size() == 2; }));
    EXPECT_EQ(received, (QList<QByteArray>{"one", "two"}));
}

TEST_F(RealBroker, RefusesAWrongPassword) {
    MqttOptions options = broker.optionsFor(7);
    options.password += u'x';
    connect(options);
    EXPECT_EQ(error, u"Connection Refused: not authorized"_s);
}

} // namespace
} // namespace zelk
