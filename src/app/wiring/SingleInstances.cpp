/*
 * Maps the concrete classes of which the application shares one instance: models, signals, and
 * helpers such as Dialog and Connections. Sharing is what makes them work: a signal reaches its
 * listeners only if sender and listener hold the same object, and a model is of use only if its
 * writer and its readers see the same state. Classes that are asked for through an interface are
 * in mapServices instead. The rows make no claim about who uses a class; users name it in an
 * Inject member or ask the injector for it.
 */
#include "app/wiring/Wiring.h"
#include "board/signals/LobbySignals.h"
#include "components/Dialog.h"
#include "framework/ShellEvents.h"
#include "friend/FriendSignals.h"
#include "mission/MissionPopup.h"
#include "platform/injection/Injector.h"
#include "room/components/LoadingProgress.h"
#include "room/model/BoardInfosModel.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/model/UserCountsModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/Connections.h"
#include "room/services/IMqttService.h"
#include "room/services/MultiLoginPreventor.h"
#include "room/services/ReloadOffer.h"
#include "room/signals/AccountSignals.h"
#include "room/signals/ReceiveChatMsgSignal.h"
#include "room/signals/SessionSignals.h"
#include "room/signals/ShellSignals.h"
#include "room/view/account/SocialAuthentication.h"
#include "room/view/payment/StorePurchases.h"

namespace zelk::wiring {

// A class that loses its row here may still compile everywhere, since users name the type and not
// the mapping.
void mapSingleInstances(Injector& injector) {
    // The shell
    injector.mapSingleton<StageResizeSignal>();
    injector.mapSingleton<Dialog>();

    // The session
    injector.mapSingleton<LdrModel>();
    // WayBack decides from this model what the back key does, and TopButtons injects it too. With
    // an instance each, one could still see a table that the other has already left.
    injector.mapSingleton<SceneModel>();
    injector.mapSingleton<SceneChangedSignal>();
    injector.mapSingleton<CancelJoinTourSignal>();
    injector.mapSingleton<BoardInfosModel>();
    injector.mapSingleton<UserCountsModel>();
    injector.mapSingleton<ZoneChangedSignal>();
    injector.mapSingleton<UpdateBoardInfoSignal>();
    injector.mapSingleton<UpdateUserCountsSignal>();
    injector.mapSingleton<MyUserModel>();
    injector.mapSingleton<MyUserContainerVOChangedSignal>();
    injector.mapSingleton<MyUserGameVOChangedSignal>();
    injector.mapSingleton<ViewedUser>();
    // BoardContext fetches this signal before it maps anything of its own and relays it into the
    // table's context, so the row has to be in the outer injector.
    injector.mapSingleton<SFSSignal>();
    injector.mapSingleton<ReceiveChatMsgSignal>();
    injector.mapSingleton<LoginSignal>();
    // WayBack::quit disconnects through this object before it ends the application, which closes
    // the right connection only if everybody shares it.
    injector.mapSingleton<Connections>();
    injector.mapSingleton<ReloadOffer>();
    injector.mapSingleton<MultiLoginPreventor>();
    injector.mapSingleton<SoundCtrlSignal>();
    injector.mapSingleton<ChooseBGMusicSignal>();
    injector.mapSingleton<AvatarChangeSignal>();

    // The table
    injector.mapSingleton<ShowTimeOutMsgSignal>();
    // The signals of this group are mapped for the whole application and not in the table's own
    // wiring, so they are not tied to the life of one BoardContext.
    injector.mapSingleton<ShowMenuViewSignal>();
    injector.mapSingleton<ShowSubMenuSignal>();
    injector.mapSingleton<ScoreChangeSignal>();
    injector.mapSingleton<GameNoChangedSignal>();
    injector.mapSingleton<BoardStateMunal>();

    // The lobby and the tournaments
    injector.mapSingleton<LoadingProgress>();
    // TourPanel fills this model first and dispatches it once the new panel is in place. Anyone
    // who reads the tournament must therefore get this same instance.
    injector.mapSingleton<TourModel>();
    injector.mapSingleton<TourVOChangedSignal>();
    injector.mapSingleton<KmSignal>();
    injector.mapSingleton<ShowHideButtonMainSignal>();
    injector.mapSingleton<ExchangedMoneyListVisibleChangedSignal>();

    // The account and the missions
    injector.mapSingleton<CheckUserDetailSaveSignal>();
    injector.mapSingleton<LoginSuccessSignal>();
    injector.mapSingleton<LogoutSignal>();
    injector.mapSingleton<LogoutSuccessSignal>();
    injector.mapSingleton<SocialAuthentication>();
    injector.mapSingleton<FbLoginCallbackSignal>();
    // Only the opener is shared; MissionPopup itself is a view and gets its mediator in mapViews.
    injector.mapSingleton<MissionOpener>();
    injector.mapSingleton<DataDailyMissionSignal>();
    injector.mapSingleton<UpdateInfoSuccessedSignal>();
    injector.mapSingleton<VerifyPhoneNumberSignal>();
    injector.mapSingleton<VerifyPhoneCallbackSignal>();
    injector.mapSingleton<VerifyFbCallbackSignal>();
    injector.mapSingleton<VerifyEmailSignal>();
    injector.mapSingleton<FirebaseAuthSucceededSignal>();

    // Friends and chat
    injector.mapSingleton<FriendDataUpdateSignal>();
    injector.mapSingleton<FriendNumMissMsgSignal>();
    injector.mapSingleton<FriendChatReceive>();
    injector.mapSingleton<FriendChatSent>();
    injector.mapSingleton<FriendItemStatusSignal>();
    injector.mapSingleton<FriendRemoveMode>();

    // Coins
    injector.mapSingleton<StorePurchases>();
}

} // namespace zelk::wiring
