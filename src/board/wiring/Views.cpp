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
#include "board/wiring/Wiring.h"
#include "platform/injection/MediatorMap.h"

namespace zelk::boardWiring {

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
    mediators.mapView<ShareDialog, ShareDialogMediator>();

    // The root view comes last: its mediator is made at once.
    mediators.mapView<BoardView, BoardMediator>();
}

} // namespace zelk::boardWiring
