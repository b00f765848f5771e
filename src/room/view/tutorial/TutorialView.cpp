/*
 * Makes all the pages up front and keeps them in a list, while just the current one is a child of
 * the view. Turning a page swaps that child and rewrites the count.
 */
#include "room/view/tutorial/TutorialView.h"

#include "framework/Consts.h"
#include "framework/ViewUtils.h"

namespace zelk {

TutorialView::TutorialView() {
    ViewUtils::addBgBlack(this);
    const int zone = Consts::zoneShow();
    arrScreen_ = {make<Tutorial1>(), make<Tutorial2>(zone), make<Tutorial3>(zone), make<Tutorial4>(),
                  make<Tutorial5>()};
    ViewUtils::alignCenterHor(txtStatus);
    show(0);
}

void TutorialView::updateScreenShow(int index) {
    show(index);
    screenShow()->animation();
}

void TutorialView::show(int index) {
    // The constructor's first call finds page 0 not yet added, so there is nothing to remove.
    if (arrScreen_.at(indexShowNow_)->parent() == this)
        removeChild(arrScreen_.at(indexShowNow_));
    indexShowNow_ = index;
    addChildAt(screenShow(), 1);
    // Indexes start at 0 and the count at 1: index 0 reads 1/5.
    txtStatus->setHtmlText(
        u"<b>- Hướng dẫn thứ </b><b><font color='#ffbb52'>%1/%2</font></b><b> Chạm để tiếp tục -</b>"_s.arg(index + 1)
            .arg(PAGE_COUNT));
}

} // namespace zelk
