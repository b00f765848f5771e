/*
 * Lays out the quick-join filter: two stake sliders with a value text beside each, two combo boxes
 * and a button. The mediator sets the slider ranges and fills the value texts. It reads the combo
 * boxes back by index, so the order of their items must match what it computes from them.
 */
#pragma once

#include "components/ComboBoxes.h"
#include "components/PopupZelk.h"
#include "components/ValueControls.h"

namespace zelk {

/// "Tìm Bàn Chơi": asks the server for any table of `zone` within a range of stakes, with or without the kitty and
/// with a chosen re-meld rule.
class QuickJoinSettingView : public PopupZelk {
    static constexpr std::string_view LABEL = "font=UTM Avo;size=16;bold=true;color=0x472108";
    static constexpr std::string_view VALUE = "font=UTM Avo;size=16;bold=true;color=0x8E1B14;align=right";

public:
    explicit QuickJoinSettingView(int zone);

    // Also decides whether cbTaiZelk gets its fourth choice, which needs zone 3 or higher.
    const int zone;

    Child<TextField> lblMinStake{this, {.x = 18, .y = 56, .width = 140, .css = LABEL, .text = u"Cược nhỏ nhất:"_s}};
    Child<CustomSlider> sldMinStake{this, {.x = 152, .y = 63, .width = 150}};
    Child<TextField> lblCoinUnit{this, {.x = 300, .y = 56, .width = 86, .css = VALUE}};
    Child<TextField> lblMaxStake{this, {.x = 18, .y = 100, .width = 140, .css = LABEL, .text = u"Cược lớn nhất:"_s}};
    Child<CustomSlider> sldMaxStake{this, {.x = 152, .y = 107, .width = 150}};
    Child<TextField> lblCoinUnit2{this, {.x = 300, .y = 100, .width = 86, .css = VALUE}};
    Child<TextField> lblHasGa{this, {.x = 18, .y = 146, .width = 130, .css = LABEL, .text = u"Nuôi gà"_s}};
    // Its z is above that of cbTaiZelk, which sits 44 units lower, so this box lies in front where
    // the two overlap.
    Child<BasicCombobox> cbHasGa{this, {.x = 152, .y = 140, .z = 2, .width = 230}};
    Child<TextField> lblTaiZelk{this, {.x = 18, .y = 190, .width = 130, .css = LABEL, .text = u"Tái zelk"_s}};
    Child<BasicCombobox> cbTaiZelk{this, {.x = 152, .y = 184, .z = 1, .width = 230}};
    Child<BtnZelkMedium> btnApply{this, {.x = 135, .y = 236, .label = u"Tìm bàn"_s}};
};

} // namespace zelk
