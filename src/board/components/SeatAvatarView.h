#pragma once

#include "board/components/Clock.h"
#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "room/components/AvatarView.h"

namespace zelk {

/// A line of text on a dark plate that is as long as it needs to be.
class SeatLabel : public Sprite {
public:
    explicit SeatLabel(Rgb color = 0xFFFFFF);

    const QString& text() const { return text_->text(); }
    void setText(const QString& text);

private:
    Bitmap* plate_ = addNew<Bitmap>(Art{"table/seat_plate"});
    TextField* text_ = addNew<TextField>();
};

/// A player's picture, with the name above, the coins below and the turn ring around it.
class SeatAvatarView : public Sprite {
public:
    static constexpr QRectF PICTURE{0, 25, 90, 90};

    explicit SeatAvatarView(bool isTour);

    /// At the canvas's sides, long texts keep to the inner side.
    void setSeat(int seat);
    void updateData(const QString& name, qint64 coin);
    void updateCoin(qint64 coin);
    void updateScore(int value, bool visible);
    void updateStatus(bool isDisconnected) { status->setVisible(isDisconnected); }
    /// The shining border of a player who has gone out.
    void showUMovie();

    Child<Bitmap> frame{this, Art{"table/seat_frame"}, {.x = -4, .y = PICTURE.y() - 4}};
    Child<AvatarView> ldrPicture{this, make<AvatarView>(PICTURE.size(), 18), {.y = PICTURE.y()}};
    /// The mark of a player who has gone, over the picture; it opens the player's profile as the picture does.
    Child<Sprite> status{this, {.y = PICTURE.y()}};
    Child<Clock> clock{this, {.x = -2, .y = PICTURE.y() - 2}};
    Child<SeatLabel> txtName{this, {.y = -2}};
    Child<SeatLabel> txtCoin;
    Child<SeatLabel> score{this, {.y = PICTURE.y() + 2}};
    Child<Bitmap> mcOnU{this, Art{"table/mc_on_u_rival_border"}, {.x = -15, .y = PICTURE.y() - 15}};

private:
    void alignTexts();

    int seat_ = 0;
};

} // namespace zelk
