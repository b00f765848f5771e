#include "board/model/ViewPos.h"

#include "framework/Consts.h"

namespace zelk::ViewPos {
namespace {

/// A point of the design, and the share of the canvas's extra width and height that it moves by.
struct Anchor {
    double x;
    double y;
    double shareX;
    double shareY;

    operator QPointF() const { return {x + shareX * Consts::appOffsetX, y + shareY * Consts::appOffsetY}; }
};

using BySeat = std::array<Anchor, 4>;

constexpr BySeat AVATARS{{{432, 480, 0.5, 1}, {864, 239, 1, 0.5}, {434, 5, 0.5, 0}, {8, 239, 0, 0.5}}};
constexpr BySeat PILES{{{639, 282, 0.5, 0.5}, {598, 140, 0.5, 0.5}, {242, 138, 0.5, 0.5}, {126, 317, 0.5, 0.5}}};
constexpr BySeat MELD_ROWS{{{3, 413, 0, 1}, {957, 185, 1, 0.5}, {550, 8, 0.5, 0}, {3, 190, 0, 0.5}}};
constexpr std::array<double, 4> MELD_ROW_LENGTHS{380, 250, 400, 250};
constexpr BySeat FIRST_NOTICES{{{460, 443, 0.5, 0.5}, {860, 248, 1, 0.5}, {434, 15, 0.5, 0}, {8, 286, 0, 0.5}}};
constexpr BySeat SECOND_NOTICES{{{480, 357, 0.5, 0.5}, {800, 267, 1, 0.5}, {454, 76, 0.5, 0}, {28, 306, 0, 0.5}}};
constexpr BySeat INVITE_BUTTONS{{{435, 510, 0.5, 1}, {860, 250, 1, 0.5}, {435, 20, 0.5, 0}, {10, 250, 0, 0.5}}};

} // namespace

QPointF AVATAR_POS(int seat) {
    return AVATARS.at(seat);
}

PilePos RIGHT_HAND_ZONE_POS(int seat) {
    return {.point = PILES.at(seat)};
}

MeldRowsPos EATEN_ZONE_POS(int seat) {
    return {.point = MELD_ROWS.at(seat), .mwh = MELD_ROW_LENGTHS.at(seat)};
}

QPointF PLAYER_NOTICE_POS1(int seat) {
    return FIRST_NOTICES.at(seat);
}

QPointF PLAYER_NOTICE_POS2(int seat) {
    return SECOND_NOTICES.at(seat);
}

QPointF BTN_POS(int seat) {
    return INVITE_BUTTONS.at(seat);
}

HandPos MyCardPos() {
    return {.w = Consts::GAME_WIDTH - 550};
}

QPointF NocPos() {
    return Anchor{459, 293, 0.5, 0.5};
}

QRectF TimeOutMsgRect() {
    // It ends just above the Draw button, which stands on the stock and moves with it.
    return {50, 100, Consts::GAME_WIDTH - 100, 100 + Consts::appOffsetY / 2};
}

} // namespace zelk::ViewPos
