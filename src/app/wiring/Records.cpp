/*
 * Tells the event factory which record class belongs to which extension event. Some of these
 * events go on to a command in mapEventCommands, others to a listener, such as TourCfg to
 * TourPanel::onTour. An open table adds records of its own through BoardContext and takes them out
 * again at shutdown, whereas the rows here are not withdrawn.
 */
#include "app/wiring/Wiring.h"
#include "board/model/vo/GamesResultVO.h"
#include "framework/ExtEventFactory.h"
#include "room/model/vo/BoardID.h"
#include "room/model/vo/InitGameVO.h"
#include "room/model/vo/InviteVO.h"
#include "room/model/vo/LobbyVO.h"
#include "room/model/vo/SessionVO.h"
#include "room/model/vo/TourFinalListVO.h"
#include "room/model/vo/TourVO.h"
#include "room/model/vo/WaitingUsersVO.h"

namespace zelk::wiring {

void registerRecords(ExtEventFactory& factory) {
    // The session
    factory.registerVOClass<InitGameVO>(QZExtEvent::InitGame);
    factory.registerVOClass<UserCountVO>(QZExtEvent::UserCount);
    factory.registerVOClass<InvitedVO>(QZExtEvent::Invite);
    factory.registerVOClass<ExtErrVO>(QZExtEvent::Err);
    factory.registerVOClass<RefreshCoinVO>(QZExtEvent::RefreshCoin);
    // Three events carry the same record class, so a field added for one of them appears in the
    // other two as well.
    factory.registerVOClass<BoardIDVO>(QZExtEvent::NeedResume);
    factory.registerVOClass<BoardIDVO>(QZExtEvent::Kicked);
    factory.registerVOClass<BoardIDVO>(QZExtEvent::FindBoard);
    factory.registerVOClass<FreeCoinVO>(QZExtEvent::FreeCoin);
    factory.registerVOClass<PlayingInAnotherAppVO>(QZExtEvent::PlayingInAnotherApp);
    factory.registerVOClass<PlayerListVO>(QZExtEvent::PlayerInBoard);

    // The lobby and the tournaments
    factory.registerVOClass<TourVO>(QZExtEvent::TourCfg);
    // This event has a record but no command in mapEventCommands, as is also true of TourCfg,
    // InitGame, UserCount, FreeCoin and PlayerInBoard.
    factory.registerVOClass<WaitingUsersVO>(QZExtEvent::TourDinhUserJoinList);
    factory.registerVOClass<TourFinalListVO>(QZExtEvent::TourFinalList);

    // The table
    factory.registerVOClass<GamesResultVO>(QZExtEvent::GamesResult);
}

} // namespace zelk::wiring
