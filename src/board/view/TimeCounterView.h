#pragma once

#include "board/model/vo/ClockVO.h"
#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace zelk {

/// The seconds that the owner has left to deal. Its origin is its centre.
class TimeCounterView : public Sprite {
public:
    explicit TimeCounterView(ShowTimeCounterVO counter) : vo(std::move(counter)) { setMouseChildren(false); }

    ShowTimeCounterVO vo;

    Child<Bitmap> bg{this, Art{"table/time_counter_bg"}, {.x = -38, .y = -38}};
    Child<TextField> txtCount{
        this,
        {.x = -38, .y = -26, .width = 76, .height = 52, .css = "font=Marlboro;size=40;color=0xFFD45F;align=center"}};
};

} // namespace zelk
