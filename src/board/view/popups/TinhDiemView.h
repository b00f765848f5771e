#pragma once

#include "framework/Child.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"

namespace zelk {

/// The bar of a table where spectators ask to play: the game number and the score button where scores are kept,
/// the spectators' button to ask, and the players' button to the requests, with their count.
class TinhDiemView : public Sprite {
public:
    static constexpr Art BtnXemDiem{"tablepopups/btn_xem_diem"};
    static constexpr Art BtnChoChoi{"tablepopups/btn_cho_choi"};
    static constexpr Art BtnXinChoi{"tablepopups/btn_xin_choi"};

    TinhDiemView();

    Child<TextField> txtNumber{
        this, {.y = 3, .width = 80, .height = 30, .css = "font=Tahoma;size=16;bold=true;color=0xEFC125;align=center"}};
    Child<SimpleButton> btnView{this, BtnXemDiem};
    Child<SimpleButton> btnAccept{this, BtnChoChoi};
    Child<Shape> radius{this, {.z = 1}};
    Child<TextField> txtReqNum{
        this, {.z = 1, .width = 20, .css = "font=Tahoma;size=13;bold=true;color=0xFFFFFF;align=center"}};
    Child<SimpleButton> btnReqPlay{this, BtnXinChoi, {.x = 5, .y = -80}};

    /// Shows the count on the badge, or hides the badge.
    void setRequests(std::optional<int> count);
};

} // namespace zelk
