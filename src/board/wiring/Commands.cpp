/*
 * Binds the table's commands to their triggers, with server and extension events in one function
 * and signals in the other. A row here need not be the only reaction to its event, since mediators
 * can listen to the same one.
 */
#include "board/controller/BatBaoCommand.h"
#include "board/controller/GameCommands.h"
#include "board/controller/HousekeepingCommands.h"
#include "board/controller/PlayReceivedCommand.h"
#include "board/controller/SeatCommands.h"
#include "board/controller/TurnCommands.h"
#include "board/view/popups/ShowSubMenuCommand.h"
#include "board/wiring/Wiring.h"
#include "platform/injection/CommandMap.h"
#include "room/signals/ShellSignals.h"

namespace zelk::boardWiring {

void mapEventCommands(CommandMap& commands) {
    // The room
    commands.mapEvent<BoardVarsUpdatedCommand>(ServerEvent::ROOM_VARIABLES_UPDATE);
    commands.mapEvent<UserEnteredBoardCommand>(ServerEvent::USER_ENTER_ROOM);
    // TinhDiemMediator and XinChoiMediator listen to this event too, with priorities -10 and -11.
    commands.mapEvent<UserExitedBoardCommand>(ServerEvent::USER_EXIT_ROOM);
    commands.mapEvent<SpectatorToPlayerCommand>(ServerEvent::SPECTATOR_TO_PLAYER);
    commands.mapEvent<PlayerToSpectatorCommand>(ServerEvent::PLAYER_TO_SPECTATOR);

    // The table's messages
    commands.mapEvent<PlayReceivedCommand>(QZExtEvent::U);
    // Shares its command with U; registerRecords gives both codes a PlayVO, so the command deals
    // with one record type.
    commands.mapEvent<PlayReceivedCommand>(QZExtEvent::Play);
    commands.mapEvent<ResumeBoardCommand>(QZExtEvent::Resume);
    commands.mapEvent<SumUpReceivedCommand>(QZExtEvent::Sumup);
    commands.mapEvent<StopGameCommand>(QZExtEvent::Stop);
    commands.mapEvent<BatBaoCommand>(QZExtEvent::Bat_Bao);
    commands.mapEvent<KickCommand>(QZExtEvent::Kick);
    commands.mapEvent<PingPongCommand>(QZExtEvent::Ping);
}

void mapSignalCommands(CommandMap& commands) {
    commands.mapSignalClass<StopPlaySignal, StopPlayCommand>();
    commands.mapSignalClass<RequestPlaySignal, RequestPlayCommand>();
    commands.mapSignalClass<ShowTimeCounterSignal, ShowTimeCounterCommand>();
    // The signal has to carry the QString that ShowSubMenuCommand::execute takes as the popup's
    // name.
    commands.mapSignalClass<ShowSubMenuSignal, ShowSubMenuCommand>();
}

} // namespace zelk::boardWiring
