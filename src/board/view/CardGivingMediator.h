#pragma once

#include "board/view/CardGivingView.h"
#include "board/view/TableMediator.h"

namespace zelk {

/// Deals to every player, and then shows my hand. A deal that is taken off the table shows none.
class CardGivingMediator : public TableMediator<CardGivingView> {
private:
    void onRegister() override;
    void onRemove() override;
};

} // namespace zelk
