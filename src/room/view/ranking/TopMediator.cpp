/*
 * Connects the ranking popup to the models: a tab click redraws the list, a row tap opens that
 * player, and the coin tab is shown at registration.
 */
#include "room/view/ranking/TopMediator.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "room/model/LdrModel.h"
#include "room/model/ViewedUser.h"

namespace zelk {

void TopMediator::onRegister() {
    for (int tab = 0; tab < TopView::TAB_COUNT; ++tab)
        addClickListener(view()->tabs()[tab], [this, tab] { showTab(tab); });
    // The listener sits on the container because showTop() replaces the rows on each tab change.
    view()->list->addEventListener(MouseEvent::CLICK, this, &TopMediator::onRowTap);
    view()->txtDesc->addEventListener(LinkEvent::LINK, this,
                                      [](const LinkEvent& link) { platform().device->openLink(link.href); });
    showTab(TopView::topCoin);
}

void TopMediator::showTab(int index) {
    view()->showTop(index, ldrModel_->isCanLinkWeb());
}

void TopMediator::onRowTap(const MouseEvent& tap) {
    // A tap that hits none of the rows falls through and opens nothing.
    for (const Top* row : view()->rows())
        if (row->contains(tap.targetObject()))
            return viewedUser_->open(QString::number(row->uid));
}

} // namespace zelk
