/*
 * Builds the rules popup, whose three tabs swap pictures in one frame, and the popup with the
 * level table. The tab clicks and the opening state go through setView, which sets pictures and
 * buttons together.
 */
#include "room/view/tutorial/HelpViews.h"

#include "framework/ViewUtils.h"

namespace zelk {

LuatChoiView::LuatChoiView() : PopupZelk(650, 430, u"Luật Chơi"_s, true, true, false) {
    bgRules->setScale9Grid(QRectF(40, 40, 670, 370));
    bgRules->setSize(670, 330);
    // The pages are centred on bgRules, so this must follow its resizing.
    for (Bitmap* page : {tinhTien.get(), kinhNghiem.get(), anGa.get()}) {
        ViewUtils::alignCenterHor(page, bgRules);
        ViewUtils::alignCenterVer(page, bgRules);
    }
}

void LuatChoiView::setView(bool tinhTienShown, bool kinhNghiemShown, bool anGaShown) {
    tinhTien->setVisible(tinhTienShown);
    kinhNghiem->setVisible(kinhNghiemShown);
    anGa->setVisible(anGaShown);
    // All three buttons are set each time, so the tab left behind is released as well.
    btnTinhTien->setSelected(tinhTienShown);
    btnKinhNghiem->setSelected(kinhNghiemShown);
    btnAnGa->setSelected(anGaShown);
}

void LuatChoiMediator::onRegister() {
    addClickListener(view()->btnTinhTien, [this] { view()->setView(true, false, false); });
    addClickListener(view()->btnKinhNghiem, [this] { view()->setView(false, true, false); });
    addClickListener(view()->btnAnGa, [this] { view()->setView(false, false, true); });
    // Without this first call the three pictures would lie on top of one another.
    view()->setView(true, false, false);
}

ShowInfoLevel::ShowInfoLevel() : PopupZelk(650, 490, u"Bảng cấp độ"_s) {
    ViewUtils::alignCenterHor(level, bgInner);
    ViewUtils::alignCenterVer(level, bgInner);
}

} // namespace zelk
