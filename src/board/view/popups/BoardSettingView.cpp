/*
 * Fills the two combo boxes, sets up the password field, and places the separators and the OK
 * button from the measurements of bgInner, the popup's inner background.
 */
#include "board/view/popups/BoardSettingView.h"

#include "framework/ViewUtils.h"

namespace zelk {

BoardSettingView::BoardSettingView() : PopupZelk(500, 370, u"Cài Đặt Bàn Chơi"_s) {
    for (const QString& kind : {u"Không chơi tái zelk"_s, u"Chơi tái zelk ù đền"_s, u"Chơi tái zelk ù đền chồng"_s})
        cbTaiZelk->addItem(kind);
    for (const QString& mode : {u"Không xin chơi"_s, u"Xin chơi"_s, u"Tính điểm - xin chơi"_s})
        cbGameMode->addItem(mode);

    txtPass->setMaxChars(4);
    txtPass->setFontSize(18);
    txtPass->hint(u"Mật khẩu bàn"_s, 17);

    drawSeparator(line1, 133);
    drawSeparator(line2, 238);
    ViewUtils::alignCenterHor(btnOk, bgInner);
    btnOk->setY(bgInner->y() + bgInner->height() - btnOk->height() - 7);
}

// Draws two strips one unit high, the darker above the lighter. The width is bgInner's less 40 and
// the start is 20 in from its left edge, so both ends keep a margin of 20.
void BoardSettingView::drawSeparator(Shape* line, double y) {
    const double width = bgInner->width() - 40;
    line->graphics().drawRect({0, 0, width, 1}, rgba(0xE1C483));
    line->graphics().drawRect({0, 1, width, 1}, rgba(0xF8EBCF));
    line->setPosition(bgInner->x() + 20, y);
}

} // namespace zelk
