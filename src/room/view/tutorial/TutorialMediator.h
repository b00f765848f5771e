#pragma once

#include "components/PopupMediator.h"
#include "room/view/tutorial/TutorialView.h"

namespace zelk {

struct ShowMenuViewSignal;

/// A tap shows the next page; the tap after the last one ends the tutorial. The shell's controls hide meanwhile.
class TutorialMediator : public PopupMediator<TutorialView> {
private:
    void onRegister() override;
    void onClickOut();

    Inject<ShowMenuViewSignal> showMenuViewSignal_;
};

} // namespace zelk
