#pragma once

#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace zelk {

/// The table's name, its stake and its kitty, written on the felt.
class BoardInfoView : public Sprite {
public:
    BoardInfoView();

    /// Centres both lines after a text has changed.
    void updatePos();
    void updateGa(bool show, qint64 amount = 0);

    Child<TextField> txtBoardName{this, {.css = "font=Avo;size=19;bold=true;color=0xFFF6DC"}};
    Child<Bitmap> imgCoin{this, ImgResource::Coin, {.y = 29, .width = 22, .height = 22}};
    Child<TextField> txtStake{this, {.y = 26, .css = "font=Avo;size=19;bold=true;color=0xFFD45F"}};
    Child<Bitmap> imgGa{this, ImgResource::Ga, {.y = 25, .width = 28, .height = 28}};
    Child<TextField> txtGa{this, {.y = 26, .css = "font=Avo;size=19;bold=true;color=0xFFD45F"}};
};

} // namespace zelk
