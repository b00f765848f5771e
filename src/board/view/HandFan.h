#pragma once

#include <QPointF>

/// The geometry of the local hand, in the hand's own space: a fan about a pivot far below the cards.
namespace zelk::HandFan {

/// A card whose top is above this line has been pulled out of the hand.
inline constexpr double DROP_LINE = -100;

/// The angle of slot `index` among `count`, in degrees clockwise.
double cardIdxToRotation(int index, int count);
/// Where the top left corner of the card in that slot lies.
QPointF cardPosition(int index, int count, bool isLifted);

/// The angle that the fan has where a dragged card's left edge is at `x`.
double tiltAt(double x);
/// The slot under that card.
int solveCardDraggingIndex(double x, int count);

} // namespace zelk::HandFan
