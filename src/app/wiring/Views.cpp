/*
 * Ties view classes to the mediators that serve them, and registers the view that runs a context
 * of its own. A mediator comes to life when its view joins the display tree, so the row must exist
 * before the first view of that class is added, and whoever adds the view need not know the
 * mediator. TourPanel leans on this: it adds a TourView and straight afterwards dispatches the
 * model to the mediator which that step brought up.
 */
#include "app/wiring/Wiring.h"
#include "board/view/BoardView.h"
#include "board/view/popups/GamesResultMediator.h"
#include "exchangedmoney/ExchangedMoneyListView.h"
#include "exchangedmoney/GiftcodeView.h"
#include "exchangedmoney/TransferViews.h"
#include "friend/view/AddFriendView.h"
#include "friend/view/FriendChatView.h"
#include "friend/view/FriendListView.h"
#include "friend/view/RequestFriendListView.h"
#include "mission/DailyTasksView.h"
#include "mission/FixMissionView.h"
#include "mission/MissionPopup.h"
#include "mission/UpdateFixMissionView.h"
#include "platform/injection/MediatorMap.h"
#include "platform/injection/ViewMap.h"
#include "room/components/AvatarView.h"
#include "room/view/account/LoginMediator.h"
#include "room/view/account/RegisterMediator.h"
#include "room/view/invitation/InvitedMediator.h"
#include "room/view/notice/BigNoticeMediator.h"
#include "room/view/notice/NoticeBoardMediator.h"
#include "room/view/payment/PayMethodViews.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/payment/WalletPayViews.h"
#include "room/view/profile/AvatarEditView.h"
#include "room/view/profile/ChangePassView.h"
#include "room/view/profile/GenderChoiceView.h"
#include "room/view/profile/ImagePickerChoiceView.h"
#include "room/view/profile/ReportView.h"
#include "room/view/profile/UserDetailView.h"
#include "room/view/quickjoin/QuickJoinSettingMediator.h"
#include "room/view/ranking/TopMediator.h"
#include "room/view/room/AskPassMediator.h"
#include "room/view/room/BoardThumbMediator.h"
#include "room/view/room/RoomMediator.h"
#include "room/view/shell/BottomSelectionMediator.h"
#include "room/view/shell/GameSettingsMediator.h"
#include "room/view/shell/MenuMediator.h"
#include "room/view/shell/MyUserMediator.h"
#include "room/view/shell/SplashMediator.h"
#include "room/view/shell/SupportInfoMediator.h"
#include "room/view/tournament/ThiDinhWaitingUsersMediator.h"
#include "room/view/tournament/TourFinalsMediators.h"
#include "room/view/tournament/TourHelpMediators.h"
#include "room/view/tournament/TourMediator.h"
#include "room/view/tournament/WaitingTourMediator.h"
#include "room/view/tutorial/HelpViews.h"
#include "room/view/tutorial/TutorialMediator.h"
#include "room/view/zones/ZoneMediator.h"
#include "room/view/zones/ZonesMediator.h"

namespace zelk::wiring {

// No view class occurs twice, so the rows do not compete and may be grouped by topic. A view
// without a row is still displayed, but nothing connects it to models and signals from here.
void mapViews(MediatorMap& mediators) {
    // The lobby and the tournaments
    mediators.mapView<AvatarView, AvatarMediator>();
    mediators.mapView<SplashView, SplashMediator>();
    mediators.mapView<MyUserView, MyUserMediator>();
    mediators.mapView<MenuView, MenuMediator>();
    mediators.mapView<BottomSelectionView, BottomSelectionMediator>();
    mediators.mapView<GameSettingsView, GameSettingsMediator>();
    mediators.mapView<SupportInfoView, SupportInfoMediator>();
    mediators.mapView<ZonesView, ZonesMediator>();
    // ZoneView and ZonesView are different classes with a mediator each. The names differ by one
    // letter, so check both halves of a row when editing it.
    mediators.mapView<ZoneView, ZoneMediator>();
    mediators.mapView<RoomView, RoomMediator>();
    mediators.mapView<BoardThumbView, BoardThumbMediator>();
    mediators.mapView<AskPassView, AskPassMediator>();
    // TourPanel makes a new TourView for each announcement, and each one gets a new mediator
    // through this row. Without it, the dispatch that follows the adding would find no mediator of
    // the panel listening.
    mediators.mapView<TourView, TourMediator>();
    mediators.mapView<WaitingTourView, WaitingTourMediator>();
    mediators.mapView<ThiDinhWaitingUsersView, ThiDinhWaitingUsersMediator>();
    mediators.mapView<TourFinalsView, TourFinalsMediator>();
    // The singular and the plural view are mapped separately, just as with the zones; a mediator
    // for one does not serve the other.
    mediators.mapView<TourFinalView, TourFinalMediator>();
    mediators.mapView<TourHelpView, TourHelpMediator>();
    mediators.mapView<FindBoardView, FindBoardMediator>();
    mediators.mapView<QuickJoinSettingView, QuickJoinSettingMediator>();
    mediators.mapView<InvitedView, InvitedMediator>();
    mediators.mapView<TopView, TopMediator>();
    mediators.mapView<BigNoticeView, BigNoticeMediator>();
    mediators.mapView<NoticeBoardView, NoticeBoardMediator>();
    mediators.mapView<NoticeDetailView, NoticeDetailMediator>();
    mediators.mapView<TutorialView, TutorialMediator>();
    mediators.mapView<LuatChoiView, LuatChoiMediator>();
    // The usual naming, in which "View" gives way to "Mediator", does not hold here, nor for
    // MissionPopup, FixMissionItem, VerifyPhoneNumberPopup, RegisterFormView and
    // ExchangedMoneyItems. Search for the view's name to find such a row.
    mediators.mapView<ShowInfoLevel, ShowInfoLevelMediator>();

    // The account and the missions
    mediators.mapView<LoginView, LoginMediator>();
    // The view's name has a "Form" that the mediator's lacks.
    mediators.mapView<RegisterFormView, RegisterMediator>();
    mediators.mapView<UserDetailView, UserDetailMediator>();
    mediators.mapView<ImagePickerChoiceView, ImagePickerChoiceMediator>();
    mediators.mapView<AvatarEditView, AvatarEditMediator>();
    mediators.mapView<ChangePassView, ChangePassMediator>();
    mediators.mapView<GenderChoiceView, GenderChoiceMediator>();
    mediators.mapView<ReportView, ReportMediator>();
    // The shared MissionOpener is mapped in mapSingleInstances; this row concerns the popup alone.
    mediators.mapView<MissionPopup, MissionMediator>();
    mediators.mapView<DailyTasksView, DailyTasksMediator>();
    mediators.mapView<DailyTaskItemDayView, DailyTaskItemDayMediator>();
    // The day and the week item have separate mediators, so a change in behaviour meant for both
    // has to be made or shared in both.
    mediators.mapView<DailyTaskItemWeekView, DailyTaskItemWeekMediator>();
    mediators.mapView<FixMissionView, FixMissionMediator>();
    mediators.mapView<FixMissionItem, FixMissionItemMediator>();
    mediators.mapView<UpdateFixMissionView, UpdateFixMissionMediator>();
    mediators.mapView<VerifyPhoneNumberPopup, VerifyPhoneNumberMediator>();

    // The table's score history
    mediators.mapView<GamesResultView, GamesResultMediator>();
    // Registered apart from GamesResultView: the pairing goes by class, so a view inside another
    // needs a row of its own.
    mediators.mapView<GameResultView, GameResultMediator>();

    // Friends and chat
    mediators.mapView<FriendListView, FriendListMediator>();
    // Item views are mediated one by one, so a list with twenty of them has twenty mediators
    // besides the list's own.
    mediators.mapView<FriendItemView, FriendItemMediator>();
    mediators.mapView<RequestFriendListView, RequestFriendListMediator>();
    mediators.mapView<RequestFriendItemView, RequestFriendItemMediator>();
    mediators.mapView<AddFriendView, AddFriendMediator>();
    mediators.mapView<AddFriendItemView, AddFriendItemMediator>();
    mediators.mapView<FriendChatView, FriendChatMediator>();

    // Coins
    mediators.mapView<VipPromotionView, VipPromotionMediator>();
    mediators.mapView<AccumulatedPromotionView, AccumulatedPromotionMediator>();
    mediators.mapView<TransferByIdView, TransferByIdMediator>();
    mediators.mapView<TransferCoinView, TransferCoinMediator>();
    mediators.mapView<ExchangedMoneyListView, ExchangedMoneyListMediator>();
    // The view is named in the plural and its mediator in the singular.
    mediators.mapView<ExchangedMoneyItems, ExchangedMoneyItemMediator>();
    mediators.mapView<AllPayMethodView, AllPayMethodMediator>();
    mediators.mapView<PayMethodView, PayMethodMediator>();
    mediators.mapView<PayCardView, PayCardMediator>();
    mediators.mapView<WalletPayView, WalletPayMediator>();
    // The old and the new wallet view are both mapped, each with its own mediator, so either can
    // be shown.
    mediators.mapView<WalletPayOldView, WalletPayOldMediator>();
    mediators.mapView<WalletItemView, WalletItemMediator>();
    mediators.mapView<GiftcodeView, GiftcodeMediator>();
}

// BoardView is registered by type alone, with no mediator in this table. The views of an open
// table are mapped by BoardContext, into the mediator map of its own context and at the end of its
// startup.
void mapModules(ViewMap& views) {
    // Views that run a context of their own
    views.mapType<BoardView>();
}

} // namespace zelk::wiring
