/*
 * Builds the notice board, one tab per notice down its left side, and the popup for a single
 * notice. The board fills notices and tabs in the same order, so one index fits both; it only lays
 * itself out and chooses no notice.
 */
#include "room/view/notice/NoticeBoardView.h"

namespace zelk {
namespace {

constexpr QPointF FIRST_TAB{10, 50};
constexpr double TAB_STEP = 105;

} // namespace

BtnThongBaoTab::BtnThongBaoTab(const QString& title) : ToggleButton(Art{"notice/btn_thong_bao_tab"}) {
    txtTitle->setWordWrap(true);
    txtTitle->setText(title);
    txtTitle->setHeight(txtTitle->textHeight() + 2 * TextField::GUTTER);
    // Centred by the height of the wrapped title, so this must follow setText() and setHeight().
    txtTitle->setY((height() - txtTitle->height()) / 2);
    txtTitle->setMouseEnabled(false);
}

NoticeBoardView::NoticeBoardView(std::vector<TextNotice> notices)
    : PopupZelk(622, 422, u"Thông Báo Từ Korvel"_s), notices(std::move(notices)) {
    txtContent->setWordWrap(true);
    ldrImage->setVisible(false);
    // The parameter of the same name has been moved from, so the loop must read the member.
    for (std::size_t i = 0; i < this->notices.size(); ++i) {
        BtnThongBaoTab* tab = addNew<BtnThongBaoTab>(this->notices[i].title);
        // The third tab lands at y = 50 + 105 * 2 = 260.
        tab->setPosition(FIRST_TAB.x(), FIRST_TAB.y() + TAB_STEP * static_cast<double>(i));
        tabs.push_back(tab);
    }
}

NoticeDetailView::NoticeDetailView(const QString& title, const QString& content) : PopupZelk(456, 485, title) {
    txtContent->setWordWrap(true);
    txtContent->setHtmlText(content);
}

} // namespace zelk
