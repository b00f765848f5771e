/*
 * Turns an invitation's data into the markup that the popup shows. The text is built by a static
 * method, which needs no popup.
 */
#include "room/view/invitation/InvitedView.h"

#include "framework/AppMsg.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"

namespace zelk {
namespace {

/// The kitty amount of a table without one.
constexpr qint64 NO_KITTY = -1;

// Any kind other than 0 and 1 gets the last text.
QString remeldRule(int kind) {
    switch (kind) {
    case 0: return AppMsg::NOTAIZELK;
    case 1: return AppMsg::TAIZELKUDEN;
    default: return AppMsg::TAIZELKDENCHONG;
    }
}

} // namespace

InvitedView::InvitedView(const InvitedVO& vo) : PopupZelk(332, 232, u"Mời Chơi"_s), vo(vo) {
    inviteMsg->setWordWrap(true);
    inviteMsg->setHtmlText(message(vo));
    declineAll->setTextPadding(6);
}

QString InvitedView::message(const InvitedVO& vo) {
    using QZUtils::insertCommas;
    // Only -1 means no kitty; an amount of 0 is still shown as a kitty.
    const QString kitty = vo.ga == NO_KITTY ? u"không nuôi gà"_s : u"Gà: "_s + insertCommas(vo.ga);
    const QString cardPassing = vo.isChuyenQuan ? u"Chuyển quân khi ăn."_s : u"Không chuyển quân khi ăn."_s;
    // The name and the room are escaped because the result is set as HTML. Tables are numbered
    // from 0 but shown from 1.
    return QZMsg::join(AppMsg::INVITED, QZMsg::escape(vo.name), insertCommas(vo.coin),
                       QZMsg::escape(Consts::zone(vo.z).rooms.value(vo.r)), vo.b + 1, insertCommas(vo.stake), kitty,
                       remeldRule(vo.taiZelkKind), cardPassing);
}

} // namespace zelk
