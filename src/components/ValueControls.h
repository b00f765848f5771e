#pragma once

#include "framework/Child.h"
#include "platform/controls/Slider.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A slider on a sunken track, 216 x 12 at first.
class CustomSlider : public Slider {
public:
    CustomSlider();

protected:
    void layOut() override;
};

/// The minus of a stepper.
class BtnGiamTien : public BaseButton {
public:
    BtnGiamTien();
};

/// The plus of a stepper.
class BtnTangTien : public BaseButton {
public:
    BtnTangTien();
};

/// An amount between a minus and a plus. Its owner keeps the value and writes the label.
class InputMoney : public Sprite {
public:
    InputMoney();

    Child<BtnGiamTien> btnGiamTien{this};
    Child<BtnTangTien> btnTangTien{this};
    Child<Shape> khungSoTien{this};
    Child<TextField> lblSoTien{this,
                               {.css = "font=Avo;size=20;bold=true;color=0xFFEBCA;align=center", .text = u"10k"_s}};
};

/// A bar, 175 x 20 at first, that is filled in proportion and says "done/total".
class CustomProgressBar : public Sized<Sprite> {
public:
    static constexpr Art Bar_Skin_Level_Detail{"kit/level_bar"};
    static constexpr Art Bar_Skin_Vip_Detail{"kit/vip_bar"};

    explicit CustomProgressBar(Art skin = Bar_Skin_Level_Detail);

    /// A range of nothing counts as done.
    void setPercent(double cur, double min, double max);
    /// Beyond the highest VIP score the bar is full.
    void setPercentVip(double cur, double min, double max);
    /// From 0 to 1.
    double filled() const { return filled_; }
    const QString& text() const { return caption_->text(); }

protected:
    void layOut() override;

private:
    Shape* track_ = addNew<Shape>();
    Bitmap* bar_ = addNew<Bitmap>();
    TextField* caption_ = addNew<TextField>();
    double filled_ = 1;
};

} // namespace zelk
