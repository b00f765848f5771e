#pragma once

#include "board/rules/Ways.h"
#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/PopupZelk.h"

namespace zelk {

/// One way to lay down, behind its radio button.
class HaZelkWaySelectRowView : public Sprite {
public:
    HaZelkWaySelectRowView(int index, const rules::Way& way);

    const int index;
    Child<CustomRadio> radioSelect{this, {.y = 47}};
};

/// Asks which way the lifted cards are to be laid down.
class HaZelkWaySelectView : public PopupZelk {
public:
    explicit HaZelkWaySelectView(rules::Ways ways);

    const rules::Ways haZelkWays;
    int selectIndex = 0;

    Child<TextField> txtMsg{this,
                            {.x = 33,
                             .y = 46,
                             .width = 500,
                             .height = 28,
                             .css = "font=Avo;size=19;bold=true;color=0x472108",
                             .text = u"Hãy chọn một cách hạ :"_s}};
    Child<QZBtn2> btnHa{this, {.x = 252, .y = 387, .label = u"Hạ"_s}};
};

} // namespace zelk
