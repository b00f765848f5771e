/*
 * Lays out a popup in two stacked sections, the melds to lay down above the line and the melds
 * that would take cards below it. Each section has a heading and a notice, and the constructor
 * shows a notice only when the plan has no melds for its section. The constructor adds the strips
 * of cards itself, since they depend on the plan.
 */
#pragma once

#include "board/rules/Planner.h"
#include "components/Buttons.h"
#include "components/PopupZelk.h"

namespace zelk {

/// The planner's proposal for the lay-down turn: the melds to lay down, and the melds that would take cards.
class HaGuiView : public PopupZelk {
public:
    HaGuiView(const rules::Plan& plan, const rules::Hand& hand);

    // Taken out of the plan at construction; HaGuiMediator passes it to layDown() when the button
    // is clicked.
    const rules::LayDown act;

    Child<TextField> txtBaiHa{this, {.x = 23, .y = 42, .height = 28, .css = HEADING, .text = u"Bài hạ"_s}};
    Child<TextField> txtNotHaveHa{
        this, {.y = 120, .width = WIDTH, .height = 30, .css = NOTICE, .text = u"Không có zelk hạ !"_s}};
    Child<Bitmap> line{this, ImgResource::ImgLine, {.x = 25, .y = 208, .width = WIDTH - 50}};
    Child<TextField> txtBaiGui{this, {.x = 23, .y = 213, .height = 28, .css = HEADING, .text = u"Bài gửi"_s}};
    Child<TextField> txtNotHaveGui{
        this, {.y = 290, .width = WIDTH, .height = 30, .css = NOTICE, .text = u"Không có bài gửi !"_s}};
    Child<TextField> txtWarning{this,
                                {.y = 382,
                                 .width = WIDTH,
                                 .height = 26,
                                 .css = "font=Avo;size=16;color=0xA30000;align=center",
                                 .text = u"(*) Bạn có thể đóng và hạ gửi bằng tay"_s}};
    // Centred by taking the button as 140 wide: (645 - 140) / 2 = 252.5.
    Child<QZBtn2> btnHaGui{this, {.x = (WIDTH - 140) / 2, .y = 418, .label = u"Hạ Gửi"_s}};

private:
    static constexpr double WIDTH = 645;
    static constexpr std::string_view HEADING = "font=Avo;size=19;bold=true;color=0x472108";
    static constexpr std::string_view NOTICE = "font=Avo;size=20;color=0x6D583D;align=center";
};

} // namespace zelk
