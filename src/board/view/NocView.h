#pragma once

#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"

#include <span>

namespace zelk {

class QZBackCard;

/// The arrow that circles the stock and points at the player who lays down first; unturned, at the bottom seat.
class HaDauView : public Sprite {
public:
    HaDauView();
};

/// The stock, with its count of draws left; after a game, the cards that it still held.
class NocView : public Sprite {
public:
    /// The middle of the pile.
    static constexpr QPointF CENTRE{21, -27};
    static constexpr double PILE_SCALE = 1.2;

    NocView();

    /// Makes a loose pile of that many cards.
    void fill(int count);
    /// The counter hides at 0.
    void setCount(int count);
    /// Null when the pile is empty.
    QZBackCard* topCard() const;

    /// Fans the cards out face up in place of the pile, the last one first.
    void reveal(std::span<const int> values);
    void conceal();

    Child<HaDauView> haDauIndicator{this, {.x = CENTRE.x(), .y = CENTRE.y()}};
    Child<Sprite> nocCards{this, {.x = CENTRE.x(), .y = CENTRE.y()}};
    Child<Sprite> upCards{this, {.x = CENTRE.x(), .y = -90}};
    Child<Bitmap> nocCounterBg{this, ImgResource::NOC_COUNTER_BG, {.x = CENTRE.x() - 15, .y = CENTRE.y() - 15}};
    Child<TextField> txtCount{this,
                              {.x = CENTRE.x() - 15,
                               .y = CENTRE.y() - 12.5,
                               .width = 30,
                               .height = 30,
                               .css = "font=Avo;size=16;bold=true;color=0x472108;align=center"}};
    Child<SimpleButton> btnXemNoc{this, Art{"table/btn_xem_noc"}, {.x = CENTRE.x() - 59, .y = -8}};

private:
    Scope revealing_;
};

} // namespace zelk
