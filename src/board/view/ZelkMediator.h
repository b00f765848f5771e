#pragma once

#include "board/components/ZelkView.h"
#include "board/view/TableMediator.h"

namespace zelk {

/// Sends the lifted cards onto the meld of a row.
class ZelkMediator : public TableMediator<ZelkView> {
private:
    void onRegister() override;
    void onEnableGui(bool enable);
    void onGui();
    QString describeMissingMeld(int targetValue) const;
};

} // namespace zelk
