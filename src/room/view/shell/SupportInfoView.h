#pragma once

#include "components/PopupZelk.h"
#include "components/TextFields.h"

namespace zelk {

/// How to reach support: two numbers to dial, the hours, the forum and the community page.
class SupportInfoView : public PopupZelk {
public:
    SupportInfoView();

    Child<Bitmap> support_girl{this, ImgResource::SUPPORT_GIRL, {.x = -125, .y = 10}};
    Child<FitTextField> game_name{this, {.y = 35}};
    Child<Shape> khungInfo{this, {.x = 30, .y = 72}};
    Child<FitTextField> tong_dai_label{this, {.y = 75}};
    Child<FitTextField> tong_dai_phone{this, {.y = 106}};
    Child<FitTextField> time_support{this, {.y = 160}};
    Child<Shape> khungHotline{this};
    Child<FitTextField> hotline_value{this, {.y = 200}};
    Child<BtnZelkMedium> btnDiendan{this, {.x = 30, .y = 256, .label = u"Diễn đàn"_s}};
    Child<BtnZelkMedium> btnFacebook{this, {.x = 185, .y = 256, .label = u"Facebook"_s}};

private:
    /// Centres a line in the column.
    void write(FitTextField* line, const TextFormat& format, const QString& text);
    void writePhone(FitTextField* line, double size, const QString& number);
};

} // namespace zelk
