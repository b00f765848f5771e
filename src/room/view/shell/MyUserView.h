#pragma once

#include "room/components/AvatarView.h"
#include "room/components/LevelBadge.h"
#include "room/view/shell/ShellButtons.h"

namespace zelk {

/// The player bar at the top left: avatar, level, name, coins and the recharge button.
class MyUserView : public Sprite {
public:
    MyUserView();

    void setUserName(const QString& name);
    void setCoins(qint64 coins);
    /// The running score of a table that keeps one; none hides the box.
    void setScore(std::optional<int> points);
    /// Shows the recharge button of a promotion, or the plain one.
    void setRecharge(bool promo);

    Child<Bitmap> bgBarTop{this, ImgResource::BARTOP_1, {.x = -2}};
    Child<AvatarView> ldrPicture{this, make<AvatarView>(QSizeF(64, 61)), {.x = 4, .y = 5}};
    Child<Bitmap> frame{this, ImgResource::FRAME_AVATAR, {.x = 1, .y = 2}};
    Child<FitTextField> score{this, {.x = 6, .y = 7, .css = "font=Tahoma;size=11;bold=true;color=0xFFFF00"}};
    Child<LevelBadge> level{this, {.x = 53, .y = 40}};
    Child<FitTextField> txtName{this, {.x = 86, .y = 8, .css = "font=Avo;size=15;bold=true;color=0xFFFFFF"}};
    Child<Bitmap> coinBg{this, ImgResource::COIN_BG, {.x = 100, .y = 38}};
    Child<Bitmap> coinIcon{this, ImgResource::ICON_COIN, {.x = 87, .y = 37}};
    Child<FitTextField> txtCoin{this, {.x = 115, .css = "font=Avo;size=16;bold=true"}};
    Child<BtnRecharge> btnAddCoin{this};
    Child<BtnRechargeKM> btnAddCoinKM{this};

private:
    /// Fits the bar to its texts.
    void layOut();
    /// Tells the screens that stand beside the bar how far it reaches.
    void setToConst() const;
};

} // namespace zelk
