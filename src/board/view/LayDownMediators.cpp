/*
 * Turns clicks in the lay-down popups into plays sent through `playLogic_`. A chosen row
 * dispatches its index, the window stores it in `selectIndex`, and only the button sends the way
 * found there. Both popups also leave when the game stops.
 */
#include "board/view/LayDownMediators.h"

namespace zelk {

void HaGuiMediator::onRegister() {
    addClickListener(view()->btnHaGui, [this] {
        playLogic_->sendPlay(playLogic_->layDown(view()->act));
        leave();
    });
    addClickListener(view()->btnClose, &HaGuiMediator::onClose);
    // A new turn closes the proposal just as the close button does, with `liftedMulti` set too.
    on<RequestPlaySignal>(&HaGuiMediator::onClose);
    leaveOn<StopGameSignal>();
}

void HaGuiMediator::onClose() {
    // With this set, MyCardsMediator::liftCard() keeps several cards lifted at once.
    play_->liftedMulti = true;
    leave();
}

void HaZelkWaySelectMediator::onRegister() {
    addClickListener(view()->btnHa, &HaZelkWaySelectMediator::onHa);
    addClickListener(view()->btnClose, [this] { leave(); });
    on<UnCheckSelectHaWaySignal>([this](int index) { view()->selectIndex = index; });
    leaveOn<StopGameSignal>();
}

void HaZelkWaySelectMediator::onHa() {
    playLogic_->sendPlay(playLogic_->applyHa(view()->haZelkWays.at(view()->selectIndex)));
    signal<EnableGuiSignal>()->dispatch(false);
    leave();
}

void HaZelkWaySelectRowMediator::onRegister() {
    // A tap on the cards counts as one on the radio button.
    addClickListener(view(), [this] {
        view()->radioSelect->setSelected(true);
        signal<UnCheckSelectHaWaySignal>()->dispatch(view()->index);
    });
    // Nothing here turns the mouse on again, so the row stays dead once the turn has passed.
    once<RequestPlaySignal>([this] {
        view()->setMouseEnabled(false);
        view()->setMouseChildren(false);
    });
}

} // namespace zelk
