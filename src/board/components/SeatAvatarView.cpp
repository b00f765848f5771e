/*
 * Shows a player's seat: picture, name, coins, score and state marks. Each label cuts its text to
 * a maximum width and fits its plate to the result. Name and coins are realigned whenever the seat
 * or the coins change, since their position depends on both the seat and the label's width.
 */
#include "board/components/SeatAvatarView.h"

#include "board/components/Seat.h"
#include "components/TxtFormat.h"
#include "framework/QZTheme.h"
#include "framework/QZUtils.h"

#include <algorithm>

namespace zelk {

namespace {

constexpr double MAX_TEXT_WIDTH = 128;
constexpr double PLATE_PADDING = 7;

} // namespace

SeatLabel::SeatLabel(Rgb color) {
    plate_->setScale9Grid(QRectF(11, 10, 78, 2));
    text_->setTextFormat(TxtFormat::avoBold(14, color));
    // Taking off the field's gutter makes the letters start exactly 7 from the plate's edge.
    text_->setPosition(PLATE_PADDING - TextField::GUTTER, 0);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SeatLabel::setText(const QString& text) {
    // The field still has the width of its former text, so it is widened to the maximum before the
    // new text is measured and truncated. Shrinking it comes last.
    text_->setSize(MAX_TEXT_WIDTH, plate_->height());
    text_->setText(text);
    QZUtils::truncate(text_);
    text_->setWidth(text_->textWidth() + 2 * TextField::GUTTER + 1);
    plate_->setWidth(text_->textWidth() + 2 * PLATE_PADDING);
}

SeatAvatarView::SeatAvatarView(bool isTour)
    : txtCoin(this,
              make<SeatLabel>((isTour ? QZTheme::TOUR_COIN_TF : QZTheme::NORMAL_COIN_TF).color.value_or(0xFFFFFF)),
              {.y = PICTURE.bottom() + 2}) {
    ldrPicture->setButtonMode(true);
    status->addNew<Bitmap>(Art{"table/bo_cuoc"});
    status->setButtonMode(true);
    for (DisplayObject* hidden : std::initializer_list<DisplayObject*>{status, score, mcOnU})
        hidden->setVisible(false);
}

void SeatAvatarView::setSeat(int seat) {
    seat_ = seat;
    alignTexts();
}

void SeatAvatarView::updateData(const QString& name, qint64 coin) {
    // The name goes in first, because updateCoin() realigns both labels.
    txtName->setText(name);
    updateCoin(coin);
}

void SeatAvatarView::updateCoin(qint64 coin) {
    txtCoin->setText(QZUtils::insertCommas(coin));
    alignTexts();
}

void SeatAvatarView::updateScore(int value, bool visible) {
    score->setText(QString::number(value));
    // The width depends on the digits, so the score is placed after its text is set, ending 2
    // inside the picture's right edge.
    score->setX(PICTURE.right() - score->width() - 2);
    score->setVisible(visible);
}

void SeatAvatarView::showUMovie() {
    mcOnU->setVisible(true);
    // The border swings between alpha 1 and 0.3 without end.
    Tween::fromTo(this, mcOnU, 350ms, {.alpha = 1},
                  {.alpha = 0.3, .ease = Ease::SineInOut, .repeat = TweenVars::FOREVER, .yoyo = true});
}

void SeatAvatarView::alignTexts() {
    for (SeatLabel* label : {txtName.get(), txtCoin.get()}) {
        // `spare` is negative for a label wider than the picture. A label of 110 over a picture of
        // 90 gives -20: x is -20 on the right seat, 0 on the left and -10 elsewhere. One of 60 is
        // centred at 15 on every seat.
        const double spare = PICTURE.width() - label->width();
        if (seat_ == Seat::RIGHT)
            label->setX(std::min(spare / 2, spare));
        else if (seat_ == Seat::LEFT)
            label->setX(std::max(spare / 2, 0.0));
        else
            label->setX(spare / 2);
    }
}

} // namespace zelk
