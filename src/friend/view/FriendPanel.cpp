/*
 * Lays out the shared frame of the friend screens and the framed avatar from the sizes their
 * callers pass in.
 */
#include "friend/view/FriendPanel.h"

#include "framework/Consts.h"

namespace zelk {

AvatarRounded::AvatarRounded(int uid, double side) {
    constexpr double CORNER = 10;
    addNew<AvatarView>(QSizeF(side, side), CORNER, AvatarView::Detail::Small)->setUser(uid);
    // Added after the picture, so the outline lies on top of it.
    addNew<Shape>()->graphics().drawRoundRect({0, 0, side, side}, CORNER, {}, stroke(2.5, 0x351A06));
}

FriendPanel::FriendPanel(double posX, double width, const QString& title) {
    bg->setScale9Grid(QRectF(20, 20, 80, 80));
    bg->setSize(width, HEIGHT);
    txtTitle->setText(title);
    btnClose->setX(width - btnClose->width() - 9);
    setPosition(posX, Consts::GAME_HEIGHT - HEIGHT);
}

} // namespace zelk
