#pragma once

#include "board/view/TableMediator.h"
#include "board/view/TimeCounterView.h"

namespace zelk {

/// Counts down beside the owner's avatar.
class TimeCounterMediator : public TableMediator<TimeCounterView> {
private:
    void onRegister() override;
    void updatePos();
    void showSeconds();
    void expire();
};

} // namespace zelk
