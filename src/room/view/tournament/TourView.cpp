/*
 * Lays out the tournament panel and switches it between two forms: the full panel in the lobby and
 * a single line of text at a table. The constructor sizes and places the emblem first, since the
 * info text is fitted between it and the lower roller.
 */
#include "room/view/tournament/TourView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"

#include <algorithm>

namespace zelk {

TourView::TourView() : QZPopup(static_cast<int>(WIDTH), static_cast<int>(HEIGHT)) {
    // The panel stays where the lobby puts it.
    header->setMouseEnabled(false);
    header->setMouseChildren(false);
    logo->setSize(78, 78);
    ViewUtils::alignCenterHor(logo, bg);
    logo->setY(60);
    txtInfo->setWordWrap(true);
    showInfo({});
    btnJoin->setEnabled(false);
    ViewUtils::alignCenterHor(btnJoin, bg);
    btnJoin->setY(bot->y() + (bot->height() - btnJoin->height()) / 2);
    txtLocation->setFilters({DropShadowFilter{.distance = 0, .color = 0x000000, .blurX = 4, .blurY = 4}});
    switchView(false);
}

void TourView::switchView(bool inBoard) {
    // Sets every child at once, then gives txtLocation the opposite state, so a visibility set
    // elsewhere on a child is lost here.
    for (DisplayObject* child : children())
        child->setVisible(!inBoard);
    txtLocation->setVisible(inBoard);
    if (inBoard) {
        setPosition(2, 0);
        txtLocation->setPosition(5, Consts::GAME_HEIGHT - 2 - txtLocation->textHeight() - 2 * TextField::GUTTER);
    } else {
        setPosition((Consts::GAME_WIDTH - WIDTH) / 2, Consts::TOUR_VIEW_POS.y());
    }
}

void TourView::showInfo(const QString& html) {
    const double top = logo->y() + logo->height();
    const double room = bot->y() - top;
    // The text gets the full room before it is measured, then shrinks to fit: 40 needed out of 60
    // leaves 10 above and below.
    txtInfo->setHeight(room);
    txtInfo->setHtmlText(html);
    txtInfo->setHeight(std::min(room, txtInfo->textHeight() + 2 * TextField::GUTTER));
    txtInfo->setY(top + (room - txtInfo->height()) / 2);
}

void TourView::showLogo(int kind) {
    logo->setPicture(kind == 2 ? LOGO_DINH : kind == 1 ? LOGO_HOI : LOGO_HUONG);
}

} // namespace zelk
