/*
 * Shows the two tables of extra percentages, by VIP level and by the day's total, each under a
 * short description. A common base lays out description and table; the two popups differ in size,
 * rows and text. The VIP popup starts with a plain description, which its mediator swaps for one
 * with a link where links to the web are allowed.
 */
#include "room/view/payment/PromotionViews.h"

#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "room/model/LdrModel.h"

namespace zelk {
namespace {

constexpr Rgb INK = 0x472108;
constexpr Rgb LINK = 0x9B1C12;
const QString VIP_SENTENCES =
    u"Cấp VIP của người chơi tương ứng với số điểm VIP. Cấp VIP càng cao người chơi càng được "
    u"hưởng ưu đãi lớn."_s;
const QString FORUM_THREAD = u"threads/3428/"_s;
constexpr double TOP = 52;

// The first row is the heading. The figures are ready text, with dots between the thousands.
QList<QStringList> vipRows() {
    return {{u"Cấp VIP"_s, u"Điểm VIP"_s, u"% cộng thêm"_s},
            {u"VIP 1"_s, u"200"_s, u"10"_s},
            {u"VIP 2"_s, u"500"_s, u"30"_s},
            {u"VIP 3"_s, u"1.000"_s, u"50"_s},
            {u"VIP 4"_s, u"1.500"_s, u"70"_s},
            {u"VIP 5"_s, u"2.000"_s, u"90"_s},
            {u"VIP 6"_s, u"3.000"_s, u"100"_s},
            {u"VIP 7"_s, u"4.000"_s, u"110"_s},
            {u"VIP 8"_s, u"5.000"_s, u"120"_s},
            {u"VIP 9"_s, u"10.000"_s, u"150"_s}};
}

QList<QStringList> accumulatedRows() {
    return {{u"Tổng nạp trong ngày"_s, u"% cộng thêm"_s},
            {u"150.000"_s, u"10"_s},
            {u"300.000"_s, u"20"_s},
            {u"500.000"_s, u"30"_s},
            {u"750.000"_s, u"40"_s},
            {u"1.000.000"_s, u"50"_s},
            {u"1.500.000"_s, u"70"_s},
            {u"2.000.000"_s, u"90"_s},
            {u"3.000.000"_s, u"100"_s},
            {u"4.000.000"_s, u"110"_s},
            {u"5.000.000"_s, u"120"_s},
            {u"10.000.000"_s, u"150"_s}};
}

Grid::Style tableStyle(std::vector<double> columns, double rowHeight, double fontSize) {
    return {.columnWidths = std::move(columns),
            .rowHeight = rowHeight,
            .format = {.font = u"Tahoma"_s, .size = fontSize, .color = INK, .bold = true},
            .line = INK};
}

} // namespace

PromotionView::PromotionView(int w, int h, const QString& title, Grid::Style table, const QList<QStringList>& rows,
                             const QString& description)
    : PopupZelk(w, h, title), promotionTable(this, make<Grid>(std::move(table))) {
    txtDesc->setDefaultTextFormat({.font = u"Tahoma"_s, .size = 14, .color = INK, .align = TextAlign::Center});
    txtDesc->setWordWrap(true);
    // With x = 30 below, this leaves 30 free on either side.
    txtDesc->setWidth(w - 60);
    txtDesc->setText(description);
    txtDesc->setAutoSize(AutoSize::Center);
    txtDesc->setPosition(30, TOP);
    promotionTable->setRows(rows);
    // Below the description, in the middle of the room that is left.
    const double top = TOP + 72;
    // For w = 456, h = 485 and a grid of 380 by 240, x is 38 and y is 124 + (485 - 124 - 240 - 40)
    // / 2 = 164.5, cut to 164. A grid too high for the room starts at 124 instead of moving up
    // into the description.
    promotionTable->setPosition(std::trunc((w - promotionTable->gridWidth()) / 2),
                                std::trunc(top + std::max(0.0, (h - top - promotionTable->gridHeight() - 40) / 2)));
}

// The base gets the plain sentences, while desc keeps a second form with the link. There the
// sentences are escaped because they become part of markup, and LINK is written as six hex digits,
// 9b1c12.
VipPromotionView::VipPromotionView()
    : PromotionView(456, 485, u"Khuyến Mại VIP"_s, tableStyle({120, 140, 120}, 24, 14), vipRows(), VIP_SENTENCES),
      desc(u"%1 <a href=\"%2\"><font color=\"#%3\">Chi tiết xem tại đây</font></a>"_s.arg(QZMsg::escape(VIP_SENTENCES))
               .arg(Consts::HomePage + FORUM_THREAD)
               .arg(LINK, 6, 16, QChar(u'0'))) {}

AccumulatedPromotionView::AccumulatedPromotionView()
    : PromotionView(452, 482, u"Khuyến Mại Cộng Dồn"_s, tableStyle({180, 120}, 22, 13), accumulatedRows(),
                    u"Tất cả những lần nạp trong cùng 1 ngày (từ 0h00 đến 23h59) sẽ được tự động cộng dồn lại để hưởng "
                    u"mức khuyến mại tương ứng."_s) {}

// Where links to the web are not allowed, the plain description stays and no listener is added.
void VipPromotionMediator::onRegister() {
    if (!ldrModel_->isCanLinkWeb())
        return;
    view()->txtDesc->setHtmlText(view()->desc);
    view()->txtDesc->addEventListener(LinkEvent::LINK, this,
                                      [](const LinkEvent& link) { platform().device->openLink(link.href); });
}

} // namespace zelk
