/*
 * Lays out a chat line beside a seat's avatar, grows it in, holds it and fades it out. Each
 * message reuses the same picture and text field, so the text is measured first, the bubble is
 * sized from it, and the text is then centred in the bubble. The animation lives in a scope that
 * the next message cancels before it changes anything.
 */
#include "board/components/BubbleChatView.h"

#include "board/components/Seat.h"
#include "board/components/SeatAvatarView.h"
#include "board/model/ViewPos.h"
#include "components/TxtFormat.h"
#include "framework/Consts.h"
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace zelk {

namespace {

constexpr QRectF GRID(29, 31, 58, 24);
constexpr double MAX_WIDTH = 250;
constexpr double MIN_WIDTH = 84;
/// The picture's margins around the text, the tail included.
constexpr double SIDE_MARGIN = 26;
constexpr double TOP_MARGIN = 24;
constexpr Millis GROW_TIME = 400ms;
constexpr Millis FADE_TIME = 400ms;

} // namespace

BubbleChatView::BubbleChatView() {
    bubble_->setScale9Grid(GRID);
    text_->field->setWordWrap(true);
    text_->field->setAutoSize(AutoSize::Left);
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void BubbleChatView::showMsg(int seat, const QString& text, Rgb color) {
    showing_.cancelAll();
    text_->field->setTextFormat(TxtFormat::avo(15, color));
    // The text wraps at 250 - 2 * 26 = 198, so a full line makes the bubble about 250 wide, while
    // a single short word still gets 84.
    text_->field->setWidth(MAX_WIDTH - 2 * SIDE_MARGIN);
    text_->setText(text);

    const bool opensLeft = seat == Seat::RIGHT;
    const double textWidth = text_->field->textWidth() + 2 * TextField::GUTTER;
    const double width = std::max(textWidth + 2 * SIDE_MARGIN, MIN_WIDTH);
    bubble_->setPicture(Art{opensLeft ? "table/bubble_right" : "table/bubble_left"});
    bubble_->setSize(width, text_->field->height() + 2 * TOP_MARGIN);
    // On the right seat the bubble lies wholly at negative x, so that scaling from 0 grows it
    // leftwards out of the origin.
    bubble_->setPosition(opensLeft ? -width : 0, -12);
    text_->setPosition(bubble_->position() + QPointF((width - textWidth) / 2, TOP_MARGIN));

    const QRectF picture = SeatAvatarView::PICTURE.translated(ViewPos::AVATAR_POS(seat));
    setPosition(opensLeft ? picture.left() - 4 : picture.right() + 4, picture.top() + 20);
    // A cancelled run may have stopped at any alpha or scale, so both start afresh.
    setAlpha(1);
    setScale(0);
    Timeline(&showing_)
        .to(this, GROW_TIME, {.scale = 1, .visible = true, .ease = Ease::BackOut})
        .to(this, FADE_TIME, {.alpha = 0, .visible = false, .delay = Timeout::BubbleChat});
}

} // namespace zelk
