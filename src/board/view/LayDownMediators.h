#pragma once

#include "board/view/HaGuiView.h"
#include "board/view/HaZelkWaySelectView.h"
#include "board/view/TableMediator.h"

namespace zelk {

/// Sends the planner's proposal, or leaves the player to lay down by hand.
class HaGuiMediator : public TableMediator<HaGuiView> {
private:
    void onRegister() override;
    void onClose();
};

/// Sends the way that is chosen.
class HaZelkWaySelectMediator : public TableMediator<HaZelkWaySelectView> {
private:
    void onRegister() override;
    void onHa();
};

/// Reports its row when it is chosen, until the turn has passed.
class HaZelkWaySelectRowMediator : public TableMediator<HaZelkWaySelectRowView> {
private:
    void onRegister() override;
};

} // namespace zelk
