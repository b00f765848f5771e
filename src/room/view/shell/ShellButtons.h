#pragma once

#include "framework/Child.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"

namespace zelk {

// The round buttons along the top of the lobby.

struct BangXepHang : SimpleButton {
    BangXepHang() : SimpleButton(Art{"shell/bang_xep_hang"}) {}
};

struct BtnLeave : SimpleButton {
    BtnLeave() : SimpleButton(Art{"shell/btn_leave"}) {}
};

struct BtnNotice : SimpleButton {
    BtnNotice() : SimpleButton(Art{"shell/btn_notice"}) {}
};

struct BtnCamera : SimpleButton {
    BtnCamera() : SimpleButton(Art{"shell/btn_camera"}) {}
};

struct BtnMenu : SimpleButton {
    BtnMenu() : SimpleButton(Art{"shell/btn_menu"}) {}
};

// The player bar's recharge button, and the one for a promotion.

struct BtnRecharge : SimpleButton {
    BtnRecharge() : SimpleButton(Art{"lobby/btn_recharge"}) {}
};

struct BtnRechargeKM : SimpleButton {
    BtnRechargeKM() : SimpleButton(Art{"lobby/btn_recharge_km"}) {}
};

/// The free coins, labelled with the number of gifts that are left.
class Gift : public SimpleButton {
public:
    Gift() : SimpleButton(Art{"shell/gift"}) { count_->setMouseEnabled(false); }

    void setLabel(const QString& label) { count_->setText(label); }

private:
    Child<TextField> count_{
        this, {.x = 44, .y = 49, .width = 32, .height = 22, .css = "size=15;bold=true;color=0xFFFFFF;align=center"}};
};

} // namespace zelk
