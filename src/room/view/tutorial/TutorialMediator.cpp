/*
 * Moves the tutorial one page on at each click; the click on the last page closes it and
 * dispatches true, undoing the false sent at the start.
 */
#include "room/view/tutorial/TutorialMediator.h"

#include "room/signals/ShellSignals.h"

namespace zelk {

void TutorialMediator::onRegister() {
    addClickListener(view(), &TutorialMediator::onClickOut);
    showMenuViewSignal_->dispatch(false);
}

void TutorialMediator::onClickOut() {
    if (view()->indexShowNow() + 1 < TutorialView::PAGE_COUNT)
        return view()->updateScreenShow(view()->indexShowNow() + 1);
    close();
    showMenuViewSignal_->dispatch(true);
}

} // namespace zelk
