#pragma once

#include "board/view/popups/CalcScoreHisSelectView.h"
#include "board/view/popups/TablePopupMediator.h"

namespace zelk {

class IConnectionService;

/// Deals with the chosen way of scoring, or tells the caller that the owner changed his mind.
class CalcScoreHisSelectMediator : public TablePopupMediator<CalcScoreHisSelectView> {
private:
    void onRegister() override;
    void onClose() override;
    void deal();
    void answer(bool dealt);

    Inject<IConnectionService> connection_;
};

} // namespace zelk
