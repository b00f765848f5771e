/*
 * Places the bar's parts from left to right, each from the width of the one before, and draws the
 * red request badge. The badge is a circle and a text field, which are shown and hidden together.
 */
#include "board/view/popups/TinhDiemView.h"

#include "platform/display/Color.h"

namespace zelk {

namespace {
constexpr double BADGE_RADIUS = 10;
}

TinhDiemView::TinhDiemView() {
    txtNumber->setBackground(0x000000);
    txtNumber->setAlpha(0.8);
    btnView->setPosition(txtNumber->x() + txtNumber->width() + 5, 0);
    btnAccept->setPosition(btnView->x() + btnView->width() + 5, 0);

    // The circle is 20 wide, so starting 20 before the button's right edge makes both end at the
    // same x.
    const QPointF badge(btnAccept->x() + btnAccept->width() - 20, -13);
    radius->graphics().drawCircle({BADGE_RADIUS, BADGE_RADIUS}, BADGE_RADIUS, rgba(0xFF0000));
    radius->setPosition(badge);
    // The badge overlaps the button, so it must not catch the taps meant for it.
    txtReqNum->setMouseEnabled(false);
    radius->setMouseEnabled(false);
    txtReqNum->setPosition(badge.x(), badge.y() + 1);
    setRequests(std::nullopt);
}

void TinhDiemView::setRequests(std::optional<int> count) {
    radius->setVisible(count.has_value());
    txtReqNum->setVisible(count.has_value());
    txtReqNum->setText(count ? QString::number(*count) : QString());
}

} // namespace zelk
