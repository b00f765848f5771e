#include "sandbox/MemoryBroker.h"
#include "mqtt/MqttUtil.h"
#include "platform/events/SteppedScheduler.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

/// One of our clients on the broker inside the process, with what it heard and what it finished sending.
struct Client : Scope {
    Client(sandbox::MemoryBroker& broker, MqttOptions options) {
        options.cleanSession = false;
        link = make<MQTTClient>(broker, options);
        link->addEventListener(MQTTEvent::ERROR, this, [this](const MQTTEvent& event) { error = event.message; });
        link->addEventListener(MQTTEvent::CLOSE, this, [this] { ++closings; });
        link->topicEvent.add(this, [this](const MqttPublishEvent& event) {
            (event.tpe == MqttPublishEvent::SEND ? finished : received) << event.topic.toUtf8() + '=' + event.payLoad;
        });
        link->connect();
    }

    Ref<MQTTClient> link;
    QString error;
    int closings = 0;
    QList<QByteArray> received;
    QList<QByteArray> finished;
};

/// The broker, as the two sides of messaging meet on it, on a clock that the test steps.
struct MemoryBroker : testing::Test {
    std::unique_ptr<Client> connect(int id) {
        auto client = std::make_unique<Client>(broker, broker.optionsFor(id));
        clock.advance(0ms);
        return client;
    }

    SteppedScheduler clock;
    sandbox::MemoryBroker broker;
};

TEST_F(MemoryBroker, CarriesEveryQualityOfServiceAndRetainsForLaterSubscribers) {
    const auto lan = connect(7);
    const auto minh = connect(8);
    ASSERT_TRUE(lan->link->isServicing());
    lan->link->subscribe({{u"c7"_s, 2}, {u"room/+/chat"_s, 1}});
    clock.advance(0ms);

    for (int qos = 0; qos <= 2; ++qos)
        minh->link->publishData(u"c7"_s, "at " + QByteArray::number(qos), qos);
    minh->link->publishData(u"room/5/chat"_s, "hi", 2);
    minh->link->publishData(u"room/5/seats"_s, "no", 1);
    minh->link->publishData(u"news"_s, "kept", 1, true);
    clock.advance(0ms);
    // At QoS 2 a line is handed over a round trip later than the others.
    std::ranges::sort(lan->received);
    EXPECT_EQ(lan->received, (QList<QByteArray>{"c7=at 0", "c7=at 1", "c7=at 2", "room/5/chat=hi"}));
    EXPECT_EQ(minh->finished.size(), 6);

    const QByteArray large(20'000, 'x'); // Three bytes of length.
    minh->link->publishData(u"c7"_s, large, 1);
    lan->link->subscribe({{u"news"_s, 1}});
    clock.advance(0ms);
    ASSERT_EQ(lan->received.size(), 6);
    EXPECT_EQ(lan->received[4].size(), 3 + large.size());
    EXPECT_EQ(lan->received[5], "news=kept");
}

TEST_F(MemoryBroker, PublishesTheWillOfALostClientAndQueuesItsLinesForTheNextConnection) {
    MqttOptions asComponent = broker.optionsFor(1);
    asComponent.will = false;
    const auto component = std::make_unique<Client>(broker, asComponent);
    clock.advance(0ms);
    component->link->subscribe({{u"offline"_s, 1}});
    auto lan = connect(1001);
    lan->link->subscribe({{u"c1001"_s, 2}});
    clock.advance(0ms);

    broker.cut();
    clock.advance(0ms);
    EXPECT_EQ(lan->closings, 1);
    EXPECT_EQ(component->closings, 1);
    EXPECT_FALSE(broker.clients().contains(u"1001"_s));

    component->link->connect();
    clock.advance(0ms);
    // Its will went out when the link broke, while the component was away too, and waited for it.
    EXPECT_EQ(component->received, QList<QByteArray>{"offline=" + MqttWriter().writeInt(1001).bytes});
    component->link->publishData(u"c1001"_s, "one", 2);
    component->link->publishData(u"c1001"_s, "two", 2);
    component->link->publishData(u"c1001"_s, "lost", 0);
    clock.advance(0ms);
    lan = connect(1001);
    EXPECT_EQ(lan->received, (QList<QByteArray>{"c1001=one", "c1001=two"}));

    // A client that says goodbye leaves no will.
    lan->link->close(true);
    clock.advance(0ms);
    EXPECT_EQ(component->received.size(), 1);
}

TEST_F(MemoryBroker, RefusesAWrongPasswordAndCannotBeReachedWhileTheNetworkIsDown) {
    MqttOptions options = broker.optionsFor(7);
    options.password += u'x';
    Client intruder(broker, options);
    clock.advance(0ms);
    EXPECT_EQ(intruder.error, u"Connection Refused: not authorized"_s);
    EXPECT_FALSE(intruder.link->isServicing());

    broker.setReachable(false);
    Client lan(broker, broker.optionsFor(8));
    clock.advance(10s);
    EXPECT_EQ(lan.error, u"MQTT IO Error"_s);
    EXPECT_TRUE(broker.clients().empty());
}

} // namespace
} // namespace zelk
