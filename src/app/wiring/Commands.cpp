/*
 * Pairs what can happen with the command that answers it, in two tables: one keyed by event, from
 * the server connection or the extension's responses, and one keyed by signal type. Filling the
 * tables handles nothing yet; the rows only name types. For many of the extension's events the
 * payload class is chosen elsewhere, in registerRecords, so a command and the record it reads have
 * to be kept in step by hand.
 */
#include "app/wiring/Wiring.h"
#include "board/view/ShareDialog.h"
#include "board/view/popups/GamesResultMediator.h"
#include "exchangedmoney/OpenExchangedMoneyList.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/CommandMap.h"
#include "room/controller/ConnectionTroubleCommands.h"
#include "room/controller/ExtErrorCommand.h"
#include "room/controller/JoinCommands.h"
#include "room/controller/JoinReplyCommands.h"
#include "room/controller/PlayerCommands.h"
#include "room/controller/RoomCommands.h"
#include "room/controller/SessionCommands.h"
#include "room/model/vo/BoardID.h"
#include "room/model/vo/InitGameVO.h"
#include "room/signals/PlayerSignals.h"
#include "room/signals/SceneSignals.h"
#include "room/signals/SessionSignals.h"
#include "room/view/invitation/InvitedCommand.h"
#include "room/view/payment/WalletPayCommand.h"
#include "room/view/profile/ViewUserDetailCommand.h"
#include "room/view/quickjoin/NotResumeCommand.h"
#include "room/view/tournament/TourCommands.h"
#include "room/view/tournament/TourSignals.h"

namespace zelk::wiring {

// A command may stand under several events, and then a change to it reaches all of them. Look for
// its other rows before editing one.
void mapEventCommands(CommandMap& commands) {
    // The game server's events
    commands.mapEvent<ConnectionCommand>(ServerEvent::CONNECTION);
    commands.mapEvent<ConnectionLostCommand>(ServerEvent::CONNECTION_LOST);
    commands.mapEvent<LoggedinCommand>(ServerEvent::LOGIN);
    commands.mapEvent<UserVarsUpdatedCommand>(ServerEvent::USER_VARIABLES_UPDATE);
    commands.mapEvent<RoomJoinedCommand>(ServerEvent::ROOM_JOIN);
    commands.mapEvent<RoomRemovedCommand>(ServerEvent::ROOM_REMOVE);
    commands.mapEvent<RoomGroupSubscribedCommand>(ServerEvent::ROOM_GROUP_SUBSCRIBE);
    commands.mapEvent<RoomVarsUpdatedCommand>(ServerEvent::ROOM_VARIABLES_UPDATE);
    // A changed password state runs the same command as changed room variables, so that command
    // cannot take it for granted that a variable has changed.
    commands.mapEvent<RoomVarsUpdatedCommand>(ServerEvent::ROOM_PASSWORD_STATE_CHANGE);
    commands.mapEvent<UserExitedRoomCommand>(ServerEvent::USER_EXIT_ROOM);
    commands.mapEvent<SFSModMsgCommand>(ServerEvent::MODERATOR_MESSAGE);
    commands.mapEvent<SFSModMsgCommand>(ServerEvent::ADMIN_MESSAGE);
    commands.mapEvent<SFSErrorCommand>(ServerEvent::LOGIN_ERROR);
    // A refused group subscription shares its command with a refused login, while a refused room
    // join has one of its own.
    commands.mapEvent<SFSErrorCommand>(ServerEvent::ROOM_GROUP_SUBSCRIBE_ERROR);
    commands.mapEvent<JoinErrorCommand>(ServerEvent::ROOM_JOIN_ERROR);
    commands.mapEvent<SFSOnReconnectCommand>(ServerEvent::CONNECTION_RETRY);
    // Both the start of a retry and the resumed connection arrive at this one command; a
    // connection that is lost for good goes to ConnectionLostCommand instead.
    commands.mapEvent<SFSOnReconnectCommand>(ServerEvent::CONNECTION_RESUME);
    commands.mapEvent<UserCountChangedCommand>(ServerEvent::USER_COUNT_CHANGE);
    // An added room runs the command for changed user counts, although no count event came.
    commands.mapEvent<UserCountChangedCommand>(ServerEvent::ROOM_ADD);

    // The extension's responses
    commands.mapEvent<ExtErrorCommand>(QZExtEvent::Err);
    // QuickJoin has no row in registerRecords, unlike Err above it; the same holds for
    // AnotherLogin and NotResume below.
    commands.mapEvent<QuickJoinErrorCommand>(QZExtEvent::QuickJoin);
    commands.mapEvent<NeedResumeCommand>(QZExtEvent::NeedResume);
    commands.mapEvent<KickedCmd>(QZExtEvent::Kicked);
    // FindBoard, Kicked and NeedResume are all registered with BoardIDVO, so a change to that
    // record touches three commands.
    commands.mapEvent<FindBoardCmd>(QZExtEvent::FindBoard);
    commands.mapEvent<AnotherLoginCommand>(QZExtEvent::AnotherLogin);
    commands.mapEvent<RefreshCoinCmd>(QZExtEvent::RefreshCoin);
    commands.mapEvent<PlayingAnotherAppCommand>(QZExtEvent::PlayingInAnotherApp);
    commands.mapEvent<GamesResultCmd>(QZExtEvent::GamesResult);
    commands.mapEvent<TourFinalListCommand>(QZExtEvent::TourFinalList);
    commands.mapEvent<NotResumeCommand>(QZExtEvent::NotResume);
    commands.mapEvent<InvitedCommand>(QZExtEvent::Invite);
}

// None of these signals has a row in mapSingleInstances: the pairing with a command is the one
// place in these tables where they appear.
void mapSignalCommands(CommandMap& commands) {
    // The session
    commands.mapSignalClass<CheckConnToJoinSignal, CheckConnToJoinCommand>();
    commands.mapSignalClass<ApplyJoinSignal, ApplyJoinCommand>();
    commands.mapSignalClass<ReconnectSignal, ReconnectCommand>();
    commands.mapSignalClass<StartupSignal, StartupCommand>();

    // The screens
    commands.mapSignalClass<TourJoinSignal, TourJoinCmd>();
    commands.mapSignalClass<ViewUserDetailSignal, ViewUserDetailCommand>();
    commands.mapSignalClass<FbShareSignal, FbShareCmd>();
    commands.mapSignalClass<PayViaWalletSignal, WalletPayCommand>();
    commands.mapSignalClass<OpenExchangedMoneyListSignal, OpenExchangedMoneyListCommand>();
}

} // namespace zelk::wiring
