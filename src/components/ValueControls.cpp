/*
 * Draws a slider, a stepper for money and a progress bar. The slider and the progress bar redraw
 * their tracks in layOut, clearing the old shape first, so a new size leaves nothing behind. The
 * stepper is laid out once, in its constructor, from the sizes of its buttons and label.
 */
#include "components/ValueControls.h"

#include "components/ImgList.h"
#include "components/TxtFormat.h"
#include <QLocale>

namespace zelk {

namespace {

constexpr double TOP_VIP_SCORE = 10000;
/// The light lower edge that makes a track look sunken.
constexpr DropShadowFilter SUNKEN{
    .distance = 1, .angle = 90, .color = 0xFFFFFF, .alpha = 0.5, .blurX = 1, .blurY = 1, .strength = 0.5, .quality = 3};

QString plain(double number) {
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace

CustomSlider::CustomSlider() : Slider({.up = ImgList::thumb_up, .disabled = ImgList::thumb_lock}) {
    track->setFilters({SUNKEN});
    resize({216, 12});
}

void CustomSlider::layOut() {
    // The base lays out first; the track is then redrawn with a gradient that spans the present
    // height.
    Slider::layOut();
    QLinearGradient fill(0, 0, 0, size().height());
    fill.setStops({{0, rgba(Colors::BLACK)}, {1, rgba(0x183E5D)}});
    track->graphics().clear();
    track->graphics().drawRoundRect({QPointF(), size()}, 11, fill);
}

BtnGiamTien::BtnGiamTien()
    : BaseButton({.up = ImgList::buttontru_up, .over = ImgList::buttontru_over, .disabled = ImgList::buttontru_dis}) {}

BtnTangTien::BtnTangTien()
    : BaseButton(
          {.up = ImgList::buttoncong_up, .over = ImgList::buttoncong_over, .disabled = ImgList::buttoncong_dis}) {}

InputMoney::InputMoney() {
    // The frame takes its width from the label and its height from the minus, with 5 between
    // neighbours.
    const QRectF frame(btnGiamTien->width() + 5, 0, lblSoTien->width(), btnGiamTien->height());
    khungSoTien->setX(frame.x());
    khungSoTien->graphics().drawRoundRect({QPointF(), frame.size()}, 5, rgba(0x8B6038));
    lblSoTien->setHeight(lblSoTien->textHeight() + 2 * TextField::GUTTER);
    lblSoTien->setPosition(frame.x(), (frame.height() - lblSoTien->height()) / 2);
    btnTangTien->setX(frame.right() + 5);
}

CustomProgressBar::CustomProgressBar(Art skin) {
    track_->setFilters({SUNKEN});
    // Has to precede any layout, which divides by the picture's natural size.
    bar_->setPicture(skin);
    bar_->setPosition(0.5, 0.5);
    caption_->setMouseEnabled(false);
    caption_->setFilters(
        {GlowFilter{.color = 0x0E2539, .alpha = 0.76, .blurX = 2, .blurY = 2, .strength = 10, .quality = 2}});
    resize({175, 20});
}

void CustomProgressBar::setPercent(double cur, double min, double max) {
    // The caption is not clamped, the bar is: 150 in 100 to 300 reads "50/200" and fills 0.25,
    // while 350 reads "250/200" and fills 1.
    caption_->setText(plain(cur - min) + u'/' + plain(max - min));
    filled_ = max > min ? std::clamp((cur - min) / (max - min), 0.0, 1.0) : 1;
    layOut();
}

void CustomProgressBar::setPercentVip(double cur, double min, double max) {
    // 12000 reads "12000/12000", whatever range was passed.
    if (cur > TOP_VIP_SCORE)
        setPercent(cur, 0, cur);
    else
        setPercent(cur, min, max);
}

void CustomProgressBar::layOut() {
    const QRectF track(0, 0, size().width(), size().height() - 1);
    track_->graphics().clear();
    track_->graphics().drawRect(track, rgba(Colors::BLACK));

    const QSizeF natural = bar_->picture().size();
    bar_->setScale((track.width() - 1) / natural.width(), (size().height() - 3) / natural.height());
    // The clip is in the picture's own units, before the scale, so the art is cut off rather than
    // squeezed.
    bar_->setClipRect(QRectF(0, 0, natural.width() * filled_, natural.height()));
    bar_->setVisible(filled_ > 0);

    // The letters follow the height: 20 gives about 11.6.
    caption_->setTextFormat(TxtFormat::avoBold(size().height() * 11 / 19, Colors::WHITE, TextAlign::Center));
    caption_->setSize(track.width(), caption_->textHeight() + 2 * TextField::GUTTER);
    caption_->setY((track.height() - caption_->height()) / 2);
}

} // namespace zelk
