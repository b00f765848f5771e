/*
 * Converts between a slot of the hand, its angle and its place on a circle whose radius is a
 * multiple of the card's height. Drawing goes from slot to angle to position; dragging goes back
 * from a left edge to an angle and then to a slot.
 */
#include "board/view/HandFan.h"

#include "board/card/CardView.h"
#include "board/model/ViewPos.h"

#include <QTransform>
#include <QtMath>
#include <algorithm>

namespace zelk::HandFan {

namespace {

constexpr double LIFTED_CARD_DY = -20;

double radius() {
    return ViewPos::MyCardPos().deeperRotate * CardView::OnHandH;
}

} // namespace

double cardIdxToRotation(int index, int count) {
    // Slots are counted from the middle: of 4 cards, the first stands at -1.5 steps and the last
    // at 1.5.
    return (index - (count - 1) / 2.0) * ViewPos::MyCardPos().dr;
}

QPointF cardPosition(int index, int count, bool isLifted) {
    // Lifting raises the pivot, so the card rises without a change of angle.
    const QPointF pivot(ViewPos::MyCardPos().w / 2, radius() + (isLifted ? LIFTED_CARD_DY : 0));
    const QPointF corner(-CardView::OnHandW / 2, -radius());
    return pivot + QTransform().rotate(cardIdxToRotation(index, count)).map(corner);
}

double tiltAt(double x) {
    const double dx = x + CardView::OnHandW / 2 - ViewPos::MyCardPos().w / 2;
    // The clamp keeps asin in its domain when a card is dragged beyond the circle.
    return qRadiansToDegrees(std::asin(std::clamp(dx / radius(), -1.0, 1.0)));
}

int solveCardDraggingIndex(double x, int count) {
    // The middle card of an odd hand rests exactly on the boundary of its slot.
    constexpr double ROUNDING_SLACK = 1e-6;
    const double slot = tiltAt(x) / ViewPos::MyCardPos().dr + (count - 1) / 2.0;
    // An empty hand gives 0, as the upper bound never falls below the lower.
    return std::clamp(static_cast<int>(slot + ROUNDING_SLACK), 0, std::max(count - 1, 0));
}

} // namespace zelk::HandFan
