/*
 * Drives two store popups that buy by dispatching PayViaWalletSignal with a product id. The newer
 * one is handed the estimate when it is built, steps through the price positions and redraws
 * itself in show(); the older one requests the estimate on registration and then adds a row for
 * each store product, with a mediator that handles the row's button. In both, one position indexes
 * the prices or products and the estimate's arrays alike, so these lists must keep the same order
 * and length.
 */
#include "room/view/payment/WalletPayViews.h"

#include "components/Colors.h"
#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/payment/StorePurchases.h"
#include "room/view/payment/WalletPayCommand.h"

namespace zelk {
namespace {

constexpr double ROW_HEIGHT = 60;
constexpr std::array<int, 6> PRICES{9, 45, 89, 179, 449, 899};

// An amount that cannot be read is shown as "NaN", so that its row still appears.
QString dotsOrNaN(const QJsonArray& list, int index) {
    const std::optional<qint64> value = PaymentFormat::wholeAt(list, index);
    return value ? QZUtils::insertDots(*value) : u"NaN"_s;
}

} // namespace

QJsonObject storeEntry(const QJsonObject& estimate) {
    // A missing key, or one that holds no object, gives an empty object, from which later lookups
    // take empty arrays.
    return estimate[QZUtils::isAndroid() ? u"8" : u"7"].toObject();
}

WalletPayView::WalletPayView(QJsonObject data)
    : PopupZelk(380, 535, u"Nạp Bảo"_s),
      data(std::move(data)),
      promotions(this, make<PromotionBox>(u"KM <b>Nạp Wallet</b>"_s, true), {.x = 40, .y = 126}) {
    // Centred by its real width and cut to a whole pixel: a width of 301 gives 39.5, hence 39.
    inputMoney->setX(std::trunc((380 - inputMoney->width()) / 2));
    txtInfo->setDefaultTextFormat({.font = u"Tahoma"_s, .size = 15, .color = Colors::INK, .align = TextAlign::Center});
    txtInfo->setHtmlText(
        u"Hỗ trợ: <b>%1</b>\nNạp số lượng lớn, liên hệ với chúng tôi"_s.arg(PaymentFormat::supportPhone()));
}

void WalletPayMediator::onRegister() {
    setUpStoreBilling(this);
    addClickListener(view()->btnNapbao, &WalletPayMediator::buy);
    // Steps stop at the ends, 0 and 5, the first and last index of PRICES. At 899 the plus button
    // shows 899 again.
    addClickListener(view()->inputMoney->btnTangTien, [this] { show(std::min(position_ + 1, 5)); });
    addClickListener(view()->inputMoney->btnGiamTien, [this] { show(std::max(position_ - 1, 0)); });
    addClickListener(view()->promotions->btnChiTietCongThan,
                     [this] { modal_->show(make<VipPromotionView>(), mediatorMap()); });
    addClickListener(view()->promotions->btnChiTietCongDon,
                     [this] { modal_->show(make<AccumulatedPromotionView>(), mediatorMap()); });
    // Must be set before show(), which reads the coins and the percentages from it.
    entry_ = storeEntry(view()->data);
    show(0);
}

void WalletPayMediator::show(int position) {
    position_ = position;
    // Not range-checked here: callers must pass 0 to 5.
    const int price = PRICES[position];
    WalletPayView* popup = view();
    PromotionBox* box = popup->promotions;
    popup->inputMoney->lblSoTien->setText(QString::number(price) + u'k');
    popup->txtNhanDuoc->setCoins(PaymentFormat::wholeAt(entry_[u"b"].toArray(), position));

    const QJsonValue event = entry_[u"e"];
    const qint64 eventPercent = Json::toLong(event);
    // -1 stands for no percentage and reads "..."; 10 reads "10%".
    box->row(PromotionBox::Event)->setValue(eventPercent == -1 ? u"..."_s : QString::number(eventPercent) + u'%');
    const QJsonArray bonus = entry_[u"f"].toArray();
    box->row(PromotionBox::Method)
        ->setValue(position < bonus.size() ? PaymentFormat::bonusPercent(bonus[position], price) : u"..."_s);
    box->row(PromotionBox::Vip)->setValue(PaymentFormat::percentAt(entry_[u"v"].toArray(), position));
    box->row(PromotionBox::Accumulated)->setValue(PaymentFormat::percentAt(entry_[u"a"].toArray(), position));
    box->showTotal();
}

void WalletPayMediator::buy() {
    // A price that the estimate does not name cannot be bought.
    const std::optional<qint64> vnd = PaymentFormat::wholeAt(entry_[u"vnd"].toArray(), position_);
    if (!vnd)
        return;
    // The product id comes from the estimate, not from PRICES: 45000 becomes "45", which has to
    // match an id in STORE_PRODUCTS. The division drops any remainder.
    payViaWallet_->dispatch({QString::number(*vnd / 1000), me_->uid.toInt(), 0, 0});
}

WalletItemView::WalletItemView(QString itemId, std::shared_ptr<QList<StoreProduct>> products)
    : itemId(std::move(itemId)), products(std::move(products)) {
    const TextFormat format{
        .font = u"Avo"_s, .size = 18, .color = Colors::INK, .bold = true, .align = TextAlign::Center};
    for (TextField* text : {txtPrice.get(), txtBao.get()}) {
        text->setDefaultTextFormat(format);
        text->setMouseEnabled(false);
        text->setSize(165, 28);
        text->setY((bg->height() - text->height()) / 2);
    }
    txtPrice->setX(40);
    txtBao->setX(200);
    txtBao->setTextColor(0x9B1C12);
    btnOk->setPosition(bg->width() - btnOk->width() - 14, (bg->height() - btnOk->height()) / 2);
}

void WalletItemMediator::onRegister() {
    addClickListener(view()->btnOk, [this] {
        // Checked at the click, through the list that the rows share, so products loaded after the
        // row was built count too. One loaded product of any kind is enough.
        if (view()->products->isEmpty())
            return;
        // Disabled before the dispatch, so that a second click cannot start another purchase.
        view()->btnOk->setEnabled(false);
        payViaWallet_->dispatch({view()->itemId, me_->uid.toInt(), 0, 0});
    });
}

WalletPayOldView::WalletPayOldView() : PopupZelk(560, 470, u"Nạp Bảo"_s) {
    const TextFormat head{
        .font = u"Avo"_s, .size = 17, .color = Colors::CREAM, .bold = true, .align = TextAlign::Center};
    // Each caption comes with its x and width. The spans adjoin: 30 + 210 = 240, 240 + 170 = 410,
    // and the last ends at 530, which leaves the same margin of 30 on the right.
    const std::array<std::pair<QString, std::pair<double, double>>, 3> heads{
        {{u"Số tiền"_s, {30, 210}}, {u"Bảo"_s, {240, 170}}, {u"Nạp"_s, {410, 120}}}};
    for (const auto& [caption, span] : heads) {
        auto* text = addNew<TextField>(head, caption);
        text->setMouseEnabled(false);
        text->setSize(span.second, 26);
        text->setPosition(span.first, 52);
    }
    scroll->setSize(490, 290);
    scroll->setHorizontalScrollPolicy(ScrollPolicy::Off);
    scroll->setScrollDrag(true);
    scroll->setSource(rows_);
}

void WalletPayOldView::addRows(const QJsonArray& coins, const QJsonArray& prices) {
    // Rows are appended and placed from the top, so this is meant to run once per popup; a second
    // call would lay new rows over the old. The sixth starts at 5 * 60 = 300, below the pane's
    // height of 290, and is reached by scrolling.
    for (int position = 0; position < std::ssize(STORE_PRODUCTS); ++position) {
        auto* row = rows_->addNew<WalletItemView>(STORE_PRODUCTS[position], products);
        row->txtPrice->setText(dotsOrNaN(prices, position) + u" VNĐ"_s);
        row->txtBao->setText(dotsOrNaN(coins, position) + u" Bảo"_s);
        row->setY(position * ROW_HEIGHT);
    }
    // The pane got its source in the constructor, while it was still empty, hence the update now
    // that the rows are in.
    scroll->update();
}

void WalletPayOldMediator::onRegister() {
    const std::shared_ptr<QList<StoreProduct>> products = view()->products;
    // The callback holds the shared list itself, not the view, and appends, so a further load adds
    // to what the rows already see.
    setUpStoreBilling(this, {this, [products](const QList<StoreProduct>& loaded) { products->append(loaded); }});
    api_->getCoinEstimatePayYourselfWallet({this,
                                            [this](const ApiReply& reply) {
                                                // The rows are built here because their texts need
                                                // the reply; on failure the list stays empty and a
                                                // message is shown.
                                                const QJsonObject entry = storeEntry(reply.json.toObject());
                                                view()->addRows(entry[u"b"].toArray(), entry[u"vnd"].toArray());
                                            },
                                            [this] { dialog_->show(u"Giao dịch lỗi vui lòng thử lại"_s); }});
}

void WalletPayOldMediator::onClose() {
    loading_->hide();
    close();
}

} // namespace zelk
