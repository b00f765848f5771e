#pragma once

#include "components/CheckBoxes.h"
#include "components/PopupZelk.h"

namespace zelk {

/// The switches for sound, music and invitations.
class GameSettingsView : public PopupZelk {
    static constexpr std::string_view LABEL = "font=UTM Avo;size=15;bold=true;color=0x472108";

public:
    GameSettingsView() : PopupZelk(340, 160, u"Thiết Lập Trò Chơi"_s) {}

    Child<BasicCheckBox> chkSound{this, {.x = 35, .y = 45, .css = LABEL, .text = u"Âm thanh"_s}};
    Child<BasicCheckBox> chkMusic{this, {.x = 175, .y = 45, .css = LABEL, .text = u"Nhạc nền"_s}};
    Child<BasicCheckBox> chkInvite{this, {.x = 35, .y = 85, .css = LABEL, .text = u"Cho phép mời chơi"_s}};
};

} // namespace zelk
