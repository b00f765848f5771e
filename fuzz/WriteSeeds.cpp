#include "fuzz/Input.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/gameserver/Frame.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ScriptedUser.h"
#include "tests/mqtt/PacketCases.h"

#include <QCoreApplication>
#include <QDir>

using namespace zelk;

namespace {

void write(const QString& path, const QByteArray& input) {
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(input) != input.size())
        qFatal("Cannot write %s.", qPrintable(path));
}

/// What the sandbox tells a player over some games: one input for each kind of message, behind the login and the
/// join that give it something to speak of.
void writeFrames(const QDir& folder) {
    SteppedScheduler clock;
    sandbox::Sandbox servers;
    sandbox::ScriptedUser player(servers, {.name = u"Lan"_s, .coins = 50'000'000});
    for (const sandbox::Place place : {sandbox::Place{1, 0, 2}, {1, 0}, {1, 0, 2}}) {
        player.join(place);
        clock.advance(90s);
    }

    std::map<MessageType, QByteArray> latest;
    for (const Message& message : player.inbox()) {
        latest[message.type] = encodeFrame(message);
        const QString command = message.body.get<QString>(MessageKey::COMMAND).value_or(QString());
        const QByteArrayList frames{latest[MessageType::LoggedIn], latest[MessageType::RoomJoined],
                                    latest[message.type]};
        write(folder.filePath(u"%1-%2"_s.arg(static_cast<int>(message.type)).arg(command)),
              command.isEmpty() ? frames.join(fuzz::SEPARATOR) : frames.back());
    }
}

void writePackets(const QDir& folder) {
    const QByteArray connack = QByteArray::fromHex("2002 0000");
    for (const test::PacketCase& packet : test::PACKET_CASES)
        write(folder.filePath(QString::fromUtf8(packet.what)), connack + QByteArray::fromHex(packet.bytes));
}

} // namespace

// Writes the fuzzers' first inputs into their folders under the given one.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QDir corpus(QCoreApplication::arguments().value(1));
    writeFrames(corpus.filePath(u"FramesFuzzer"_s));
    writePackets(corpus.filePath(u"MqttFuzzer"_s));
}
