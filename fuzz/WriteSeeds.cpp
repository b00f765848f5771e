#include "fuzz/Input.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/gameserver/Frame.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ScriptedUser.h"

#include <QCoreApplication>
#include <QDir>

using namespace zelk;

// Writes what the sandbox tells a player over some games into the given folder, as first inputs for the frames'
// fuzzer: one file for each kind of message, behind the login and the join that give it something to speak of.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QDir folder(QCoreApplication::arguments().value(1));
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
        QFile file(folder.filePath(u"%1-%2"_s.arg(static_cast<int>(message.type)).arg(command)));
        if (!file.open(QFile::WriteOnly))
            return EXIT_FAILURE;
        file.write(command.isEmpty() ? frames.join(fuzz::SEPARATOR) : frames.back());
    }
}
