/*
 * Fills a candidate's row and lays out the popup around it for one of two roles. A moderator gets
 * boxes to tick and three buttons; others get numbers and a centred close button.
 */
#include "room/view/tournament/ThiDinhWaitingUsersView.h"

#include "framework/QZUtils.h"

namespace zelk {

ThiDinhWaitingUserView::ThiDinhWaitingUserView(int id, const QString& name, qint64 coin, bool isMod) : id(id) {
    txtName->setText(name);
    txtCoin->setText(QZUtils::insertCommas(coin));
    stt->setVisible(!isMod);
    cb->setVisible(isMod);
}

ThiDinhWaitingUsersView::ThiDinhWaitingUsersView(bool isMod)
    : QZPopup(static_cast<int>(WIDTH), static_cast<int>(HEIGHT)), isMod(isMod) {
    txtTitle->setText(u"PHÒNG BÁO DANH THI ĐÌNH"_s);
    status->setWordWrap(true);
    sp->setScrollDrag(true);
    sp->setHorizontalScrollPolicy(ScrollPolicy::Off);
    const double y = bot->y() + (bot->height() - btnClose->height()) / 2;
    if (isMod) {
        stt->setText(u"Chọn"_s);
        const double gap = 20;
        // Centres the row, taking the width of btnClose for all three buttons. At 100 each, the
        // first stands at (623 - 300 - 40) / 2 = 141.5 and the next ones at 261.5 and 381.5.
        double x = (WIDTH - 3 * btnClose->width() - 2 * gap) / 2;
        for (QZButton* button : {btnSelectAll.get(), btnXep.get(), btnClose.get()}) {
            button->setPosition(x, y);
            x += button->width() + gap;
        }
    } else {
        btnXep->setVisible(false);
        btnSelectAll->setVisible(false);
        btnClose->setPosition((WIDTH - btnClose->width()) / 2, y);
    }
}

} // namespace zelk
