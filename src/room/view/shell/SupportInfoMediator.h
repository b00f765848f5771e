#pragma once

#include "components/PopupMediator.h"
#include "room/view/shell/SupportInfoView.h"

namespace zelk {

/// Dials the support numbers and opens the two links.
class SupportInfoMediator : public PopupMediator<SupportInfoView> {
private:
    void onRegister() override;
};

} // namespace zelk
