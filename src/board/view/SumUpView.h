#pragma once

#include "board/model/vo/GameVO.h"
#include "board/view/SumUpRows.h"
#include "components/PopupZelk.h"

namespace zelk {

/// One player's line of the summary.
class SumUpUserView : public Sprite {
public:
    static constexpr int h = 75;

    SumUpUserView(const SumUpRow& row, bool isTour, bool isMine);

    Child<TextField> txtUser{this, {.x = 18, .width = 136, .css = "font=Avo;size=16;color=0x472108;bold=true"}};
    Child<TextField> txtMark{this,
                             {.x = 150, .width = 70, .css = "font=Avo;size=18;color=0x472108;bold=true;align=center"}};
    Child<TextField> txtDetail{this, {.x = 230, .width = 205, .css = "font=Avo;size=15;bold=true"}};
    Child<TextField> txtBao{this,
                            {.x = 425, .width = 116, .css = "font=Avo;size=16;color=0x472108;bold=true;align=right"}};
    Child<Bitmap> imgCoin{this, {.x = 546}};
    Child<Bitmap> line{this, ImgResource::ImgLine, {.x = 5, .y = h}};
};

/// The result of a game: a title for the local player's place, over a row for each player.
class SumUpView : public SumUpZelk {
public:
    SumUpView(SumUpVO vo, std::vector<SumUpRow> resultRows, int myIdx, bool isTour);

    const SumUpVO sumUpInfo;
    const std::vector<SumUpRow> rows;
    Child<Bitmap> imgTitle{this};

private:
    void setTitle(SumUpTitle title);
    void fitCanvas();
};

} // namespace zelk
