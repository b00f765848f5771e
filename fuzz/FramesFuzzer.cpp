#include "app/wiring/Wiring.h"
#include "board/wiring/Wiring.h"
#include "framework/Consts.h"
#include "framework/ExtEventFactory.h"
#include "framework/Settings.h"
#include "fuzz/Input.h"
#include "platform/gameserver/Frame.h"
#include "platform/gameserver/ServerMirror.h"

// A game server's frames, through the decoder, the mirror of users and rooms, and every record class.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelk;
    Consts::init({});
    ExtEventFactory factory;
    wiring::registerRecords(factory);
    boardWiring::registerRecords(factory);
    ServerMirror mirror;

    for (const QByteArray& bytes : fuzz::piecesOf(data, size)) {
        const std::optional<Frame> frame = decodeFrame(bytes);
        const auto* message = frame ? std::get_if<Message>(&*frame) : nullptr;
        if (!message)
            continue;
        try {
            if (const auto event = mirror.apply(*message); event && event->is(ServerEvent::EXTENSION_RESPONSE))
                factory.fromExtensionResponse(event->command, event->params);
        } catch (const BadMessage&) {
            break; // The client would end the session.
        }
    }
    return 0;
}
