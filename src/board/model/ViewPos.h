#pragma once

#include <QPointF>
#include <QRectF>
#include <array>

/// Where everything stands on the table. The functions follow the live canvas. Seats are 0 bottom, 1 right, 2 top
/// and 3 left.
namespace zelk::ViewPos {

struct PilePos {
    QPointF point;
    double scale = 0.5;
    int align = 0;
};

struct MeldRowsPos {
    QPointF point;
    /// The total length beyond which the rows are compressed.
    double mwh = 0;
};

struct HandPos {
    double scale = 1;
    /// Degrees between two cards of the fan.
    double dr = 4.5;
    /// The hand's area, centred on the bottom edge.
    double w = 0;
    double h = 203.4;
    /// The fan's pivot, in card heights below the cards' top edge.
    double deeperRotate = 3;
};

/// The top left of the avatar.
QPointF AVATAR_POS(int seat);
/// The discard pile.
PilePos RIGHT_HAND_ZONE_POS(int seat);
MeldRowsPos EATEN_ZONE_POS(int seat);
/// The two anchors of a coin transfer.
QPointF PLAYER_NOTICE_POS1(int seat);
QPointF PLAYER_NOTICE_POS2(int seat);
/// The invite button on an empty seat.
QPointF BTN_POS(int seat);

/// The accusation button, from the avatar.
inline constexpr std::array<QPointF, 4> BATBAO_POS{{{0, 20}, {-15, 20}, {-15, 20}, {80, 20}}};
inline constexpr std::array<QPointF, 4> CHAT_ONBOARD_POS{{{400, 450}, {665, 250}, {530, 20}, {105, 250}}};
/// The step between the cards dealt to a seat.
inline constexpr std::array<QPointF, 4> CARD_PADDING{{{20, 0}, {0, 20}, {20, 0}, {0, 20}}};

/// The kitty's two anchors of a coin transfer.
inline constexpr std::array<QPointF, 2> GA_NOTICE_POS{{{279, 20}, {289, 58}}};
/// By the payer's index, the last being the kitty's: keeps several transfers to one receiver apart.
inline constexpr std::array<QPointF, 5> DISTANCE{{{0, 0}, {-10, 10}, {0, 10}, {10, -10}, {-10, 0}}};

HandPos MyCardPos();
/// The stock.
QPointF NocPos();
/// The scale of the action bar.
inline constexpr double OnActionPos = 1;
/// Where the toasts go.
QRectF TimeOutMsgRect();

} // namespace zelk::ViewPos
