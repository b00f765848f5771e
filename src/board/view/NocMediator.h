#pragma once

#include "board/view/NocView.h"
#include "board/view/TableMediator.h"

namespace zelk {

class BoardView;

/// Follows the draws and the first player to lay down, and after a game shows what the stock still held.
class NocMediator : public TableMediator<NocView> {
private:
    void onRegister() override;
    void onDrawCard(int playerIdx);
    void turnArrow(Millis duration);
    void onSumUp(const SumUpVO& summary);

    Inject<BoardView> boardView_;
};

} // namespace zelk
