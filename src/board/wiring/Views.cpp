/*
 * Pairs the table's view classes with the mediators that drive them, so that code which opens a
 * view needs to know only the view. ShowSubMenuCommand, for instance, creates a bare KickView, and
 * the pairing here leads to its KickMediator.
 */
#include "board/view/BoardInfoMediator.h"
#include "board/view/BoardMediator.h"
#include "board/view/CardGivingMediator.h"
#include "board/view/LayDownMediators.h"
#include "board/view/MyCardsMediator.h"
#include "board/view/NocMediator.h"
#include "board/view/OnBoardActionsMediator.h"
#include "board/view/PlayerMediator.h"
#include "board/view/ShareDialog.h"
#include "board/view/SumUpMediator.h"
#include "board/view/TimeCounterMediator.h"
#include "board/view/ViewManager.h"
#include "board/view/ZelkMediator.h"
#include "board/view/popups/BoardSettingMediator.h"
#include "board/view/popups/CalcScoreHisSelectMediator.h"
#include "board/view/popups/ChatMediators.h"
#include "board/view/popups/InviteMediator.h"
#include "board/view/popups/KickMediator.h"
#include "board/view/popups/TinhDiemMediator.h"
#include "board/view/popups/XinChoiMediator.h"
#include "board/wiring/Wiring.h"
#include "platform/injection/MediatorMap.h"

namespace zelk::boardWiring {

// Put a new view's row above the one for BoardView: whatever BoardMediator builds as it starts can
// rely only on pairs that are already mapped.
void mapViews(MediatorMap& mediators) {
    // The table
    mediators.mapView<ViewManagerView, ViewManagerMediator>();
    mediators.mapView<BoardInfoView, BoardInfoMediator>();
    mediators.mapView<TimeCounterView, TimeCounterMediator>();
    mediators.mapView<PlayerView, PlayerMediator>();
    mediators.mapView<ZelkView, ZelkMediator>();
    mediators.mapView<CardGivingView, CardGivingMediator>();
    mediators.mapView<NocView, NocMediator>();
    mediators.mapView<MyCardsView, MyCardsMediator>();
    mediators.mapView<OnBoardActionsView, OnBoardActionsMediator>();
    mediators.mapView<HaGuiView, HaGuiMediator>();
    mediators.mapView<HaZelkWaySelectView, HaZelkWaySelectMediator>();
    mediators.mapView<HaZelkWaySelectRowView, HaZelkWaySelectRowMediator>();
    mediators.mapView<SumUpView, SumUpMediator>();

    // Its popups
    mediators.mapView<TinhDiemView, TinhDiemMediator>();
    mediators.mapView<BtnChatView, BtnChatMediator>();
    mediators.mapView<ChatView, ChatMediator>();
    mediators.mapView<BoardSettingView, BoardSettingMediator>();
    // Opened from the accept button of the request bar, not through ShowSubMenuCommand;
    // TinhDiemMediator passes the mediator map along when it shows the popup.
    mediators.mapView<XinChoiView, XinChoiMediator>();
    mediators.mapView<InviteView, InviteMediator>();
    // KickView adds only a title to PeoplePopup, yet it needs its own class, because the pairing
    // goes by view type. That is how it gets a different mediator from InviteView.
    mediators.mapView<KickView, KickMediator>();
    mediators.mapView<CalcScoreHisSelectView, CalcScoreHisSelectMediator>();
    mediators.mapView<ShareDialog, ShareDialogMediator>();

    // The root view comes last: its mediator is made at once.
    mediators.mapView<BoardView, BoardMediator>();
}

} // namespace zelk::boardWiring
