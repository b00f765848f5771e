#include "fuzz/Input.h"
#include "mqtt/MQTTClient.h"
#include "platform/events/SteppedScheduler.h"
#include "tests/support/ScriptedTcp.h"

// A broker's stream, in pieces and with time between them, into a client that has publishes of its own under way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelk;
    SteppedScheduler clock;
    ScriptedTcp tcp;
    const auto client = make<MQTTClient>(tcp, MqttOptions{.clientid = 7});
    client->topicEvent.add(client.get(), [&](const MqttPublishEvent& event) {
        if (event.topic == u"!")
            client->close();
    });
    client->connect();

    int qos = 0;
    for (const QByteArray& piece : fuzz::piecesOf(data, size)) {
        const Ref<ScriptedTcp::Socket> socket = tcp.sockets.back();
        if (!socket->isOpen)
            socket->accept();
        socket->receive(piece);
        client->publish(u"Msg"_s, u"chào"_s, ++qos % 3);
        clock.advance(40s);
    }
    return 0;
}
