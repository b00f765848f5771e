#pragma once

#include "components/Buttons.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"

namespace zelk {

/// "Luật Chơi": the rules in three picture tabs, how money is counted, experience, and eating the kitty.
class LuatChoiView : public PopupZelk {
public:
    LuatChoiView();

    /// Shows exactly the pictures whose flag is set.
    void setView(bool tinhTien, bool kinhNghiem, bool anGa);

    Child<ToggleButton> btnTinhTien{this, Art{"rules/btn_tinh_tien"}, {.x = 70, .y = 44}};
    Child<ToggleButton> btnKinhNghiem{this, Art{"rules/btn_kinh_nghiem"}, {.x = 250, .y = 44}};
    Child<ToggleButton> btnAnGa{this, Art{"rules/btn_an_ga"}, {.x = 430, .y = 44}};
    Child<Bitmap> bgRules{this, ImgResource::BGPOPUP, {.x = -10, .y = 92}};
    Child<Bitmap> tinhTien{this, ImgResource::TINH_TIEN};
    Child<Bitmap> kinhNghiem{this, ImgResource::KINH_NGHIEM};
    Child<Bitmap> anGa{this, ImgResource::AN_GA};
};

/// Each tab shows its own picture alone; the first one at first.
class LuatChoiMediator : public PopupMediator<LuatChoiView> {
    void onRegister() override;
};

/// "Bảng cấp độ": the picture of every level and its title. The thresholds themselves are the player model's.
class ShowInfoLevel : public PopupZelk {
public:
    ShowInfoLevel();

    Child<Bitmap> level{this, ImgResource::LEVEL};
};

/// Only closes.
class ShowInfoLevelMediator : public PopupMediator<ShowInfoLevel> {
    void onRegister() override {}
};

} // namespace zelk
