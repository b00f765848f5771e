/*
 * Maps the table's models, logic and signals as singletons, so that classes which inject the same
 * type share one instance. Signals depend on this: a listener hears a dispatch only if both sides
 * hold the same object. Wiring.h puts this step first, ahead of the commands and mediators that
 * use these types.
 */
#include "board/card/CardSprites.h"
#include "board/logic/BoardFlow.h"
#include "board/logic/MULogic.h"
#include "board/logic/SoundManager.h"
#include "board/model/CacheModel.h"
#include "board/signals/ViewSignals.h"
#include "board/wiring/Wiring.h"

namespace zelk::boardWiring {

void mapSingleInstances(Injector& injector) {
    // Models and logic
    injector.mapSingleton<BoardModel>();
    injector.mapSingleton<PlayModel>();
    injector.mapSingleton<CacheModel>();
    injector.mapSingleton<CardSprites>();
    injector.mapSingleton<BoardLogic>();
    injector.mapSingleton<PlayLogic>();
    injector.mapSingleton<BoardFlow>();
    injector.mapSingleton<SoundManager>();
    // Mapped by its interface: a class that injects IMULogic receives the MULogic instance without
    // depending on it.
    injector.mapSingletonOf<IMULogic, MULogic>();

    // The seats, the settings and the course of a game
    injector.mapSingleton<PlayerJoinedSignal>();
    // TinhDiemMediator rechecks its buttons on this signal and on PlayerJoinedSignal, since both
    // the free seats and the local user's role may have changed.
    injector.mapSingleton<PlayerLeavedSignal>();
    injector.mapSingleton<SeatChangedSignal>();
    injector.mapSingleton<PlayerStatusChangedSignal>();
    injector.mapSingleton<BoardStatusChangedSignal>();
    // The request bar rereads the board's mode on this signal, so a change of settings shows there
    // once it is dispatched.
    injector.mapSingleton<SyncBoardConfigSignal>();
    injector.mapSingleton<KittyChangedSignal>();
    injector.mapSingleton<StartCounterSignal>();
    // Also triggers ShowTimeCounterCommand, by way of mapSignalCommands.
    injector.mapSingleton<ShowTimeCounterSignal>();
    injector.mapSingleton<AddTimeCounterSignal>();
    injector.mapSingleton<HideTimeCounterSignal>();
    injector.mapSingleton<CardsDealtSignal>();
    injector.mapSingleton<GameStartingSignal>();
    injector.mapSingleton<SpreadCardsAnimationSignal>();
    injector.mapSingleton<ResumeCompletedSignal>();
    injector.mapSingleton<ShowSumUpSignal>();
    injector.mapSingleton<SumUpSignal>();
    injector.mapSingleton<StopGameSignal>();

    // The turns
    injector.mapSingleton<RequestPlaySignal>();
    // This signal and RequestPlaySignal also trigger commands through mapSignalCommands.
    // RequestPlaySignal is a different channel from the server event QZExtEvent::RequestPlay,
    // which brings a spectator's wish to play.
    injector.mapSingleton<StopPlaySignal>();
    injector.mapSingleton<ShowClockSignal>();
    injector.mapSingleton<ShowMyClockSignal>();
    injector.mapSingleton<RemoveClockSignal>();
    injector.mapSingleton<StopClockSignal>();
    injector.mapSingleton<DrawCardSignal>();
    injector.mapSingleton<RemoveCardsFromMyCardsSignal>();
    injector.mapSingleton<ChangeHaPositionSignal>();
    injector.mapSingleton<EnableGuiSignal>();
    injector.mapSingleton<CanDragToEatSignal>();
    injector.mapSingleton<RequireEatCardSignal>();
    injector.mapSingleton<CanDropToPlayCardSignal>();
    injector.mapSingleton<CallPlayCardSignal>();
    injector.mapSingleton<ArrangeCardSignal>();
    injector.mapSingleton<SelectHaWaySignal>();
    injector.mapSingleton<UnCheckSelectHaWaySignal>();
    injector.mapSingleton<RequestPlaySoundSignal>();

    // The layer manager
    injector.mapSingleton<ShowViewSignal>();
    injector.mapSingleton<RemoveViewSignal>();
    injector.mapSingleton<HideViewSignal>();
    injector.mapSingleton<HideViewFinishedSignal>();
}

} // namespace zelk::boardWiring
