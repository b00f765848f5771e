#pragma once

#include "board/view/SumUpView.h"
#include "board/view/TableMediator.h"

namespace zelk {

class LdrModel;

/// Tells the chat of the result, and shows the summary once the last move has had its moment.
class SumUpMediator : public TableMediator<SumUpView> {
private:
    void onRegister() override;
    void show();

    Inject<LdrModel> ldrModel_;
};

} // namespace zelk
