#pragma once

#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "room/view/shell/ShellButtons.h"

namespace zelk {

/// The bar along the foot of the zone map: tutorial and gift code, play now, and the choice of stakes.
class BottomSelectionView : public Sprite {
public:
    BottomSelectionView();

    void onSelectSmallBet() { select(selectSmallBet, txtSmaillBet); }
    void onSelectBigBet() { select(selectBigBet, txtBigBet); }

    Child<Bitmap> itemBar{this, ImgResource::item_bar};
    /// The tutorial, and the gift code.
    Child<SimpleButton> btnHuongDan{this, Art{"lobby/huong_dan"}};
    Child<SimpleButton> btnQuaTang{this, Art{"lobby/qua_tang"}};

    Child<Bitmap> bgCuoc{this, ImgResource::BG_CUOC};
    Child<Bitmap> selectSmallBet{this, ImgResource::CUOC_NHO};
    Child<Bitmap> selectBigBet{this, ImgResource::CUOC_TO};
    Child<Bitmap> txtSmaillBet{this, ImgResource::TXT_SMALL_BET};
    Child<Bitmap> txtBigBet{this, ImgResource::TXT_BIG_BET};
    Child<Bitmap> imgCoin{this, ImgResource::ICON_COIN};
    /// Invisible, over the two sides of the toggle.
    Child<Sprite> btnSmallBet{this};
    Child<Sprite> btnBigBet{this};

    Child<SimpleButton> btnQuickJoin{this, Art{"lobby/choi_ngay"}};

private:
    void layOutSide(Bitmap* selection, Bitmap* caption, Sprite* tapArea, double x);
    void select(const Bitmap* selection, const Bitmap* caption);
};

} // namespace zelk
