/*
 * Builds a small popup with three check boxes in two columns; storing and applying their values is
 * left to its mediator.
 */
#pragma once

#include "components/CheckBoxes.h"
#include "components/PopupZelk.h"

namespace zelk {

/// The switches for sound, music and invitations.
class GameSettingsView : public PopupZelk {
    static constexpr std::string_view LABEL = "font=UTM Avo;size=15;bold=true;color=0x472108";

public:
    GameSettingsView() : PopupZelk(340, 160, u"Thiết Lập Trò Chơi"_s) {
        // The boxes are members with initializers, so they already exist when this body runs.
        for (BasicCheckBox* box : childrenOf<BasicCheckBox>())
            box->setTextPadding(6);
    }

    Child<BasicCheckBox> chkSound{this, {.x = 35, .y = 48, .css = LABEL, .text = u"Âm thanh"_s}};
    Child<BasicCheckBox> chkMusic{this, {.x = 195, .y = 48, .css = LABEL, .text = u"Nhạc nền"_s}};
    Child<BasicCheckBox> chkInvite{this, {.x = 35, .y = 92, .css = LABEL, .text = u"Cho phép mời chơi"_s}};
};

} // namespace zelk
