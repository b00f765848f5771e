#pragma once

#include "components/CheckBoxes.h"
#include "components/PopupZelk.h"

namespace zelk {

/// Asks the owner of a table that keeps scores how the series goes on now that a player has left.
class CalcScoreHisSelectView : public PopupZelk {
    static constexpr std::string_view OPTION = "font=Tahoma;size=14;color=0x472108";

public:
    explicit CalcScoreHisSelectView(std::function<void(bool)> callbackFunction);

    Child<TextField> txtMsg{
        this, {.x = 25, .y = 42, .width = 280, .height = 46, .css = "font=Tahoma;size=14;color=0x472108;align=center"}};
    Child<CustomRadio> continueMode{this,
                                    {.x = 58, .y = 94, .css = OPTION, .text = u"Chỉ tính điểm những người còn lại"_s}};
    Child<CustomRadio> dropMode{this, {.x = 58, .y = 123, .css = OPTION, .text = u"Tính điểm cả người thoát"_s}};
    Child<CustomRadio> newMode{this, {.x = 58, .y = 152, .css = OPTION, .text = u"Tính lại từ đầu"_s}};
    Child<QZBtn2> btnChia{this, {.y = 190, .label = u"Chia bài"_s}};

    /// Called once at most: true when the owner dealt.
    std::function<void(bool)> calbackFunction;
};

} // namespace zelk
