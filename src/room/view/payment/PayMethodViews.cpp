/*
 * Lays out and runs the popups through which a player buys coins. The first choice leads to the
 * card popup, or asks for a wallet estimate and opens the wallet popup with the reply. In the card
 * popup one estimate brings the figures for the face values; the stepper then only moves an index
 * and redraws from what is held. Sending a card checks the input, lets one payment out at a time
 * and reports the outcome in a dialog.
 */
#include "room/view/payment/PayMethodViews.h"

#include "components/Colors.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"
#include "room/signals/AccountSignals.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/payment/WalletPayViews.h"

namespace zelk {
namespace {

constexpr int PAY_CARD = 4;
constexpr int MIN_LENGTH = 10;
/// Gives an input method the time to commit what it holds.
constexpr Millis ENTER_DELAY = 4 * Scheduler::FRAME;

} // namespace

AllPayMethodView::AllPayMethodView()
    : PopupZelk(290, 260, u"Nạp Bảo"_s),
      btnWallet(this,
                make<SimpleButton>(QZUtils::isIOS() ? Art{"economy/btn_apple_wallet"} : Art{"economy/btn_wallet"}),
                {.y = 150}) {
    // The web build offers the card alone, so its button moves down from y = 62 into the freed
    // room.
    if constexpr (QZUtils::isWeb()) {
        btnWallet->setVisible(false);
        btnPaymentCard->setY(105);
    }
    // The x depends on the width of the art, so it is set here; trunc keeps it whole: a button 201
    // wide gets 44, not 44.5.
    for (DisplayObject* button : {static_cast<DisplayObject*>(btnPaymentCard), static_cast<DisplayObject*>(btnWallet)})
        button->setX(std::trunc((290 - button->width()) / 2));
}

void AllPayMethodMediator::onRegister() {
    addClickListener(view()->btnPaymentCard, [this] { modal_->show(make<PayCardView>(), mediatorMap()); });
    addClickListener(view()->btnWallet, &AllPayMethodMediator::openStore);
}

// The loading mark stays up until the reply or the failure comes, so both callbacks have to hide
// it before showing their own popup.
void AllPayMethodMediator::openStore() {
    loading_->show();
    api_->getCoinEstimatePayYourselfWallet({this,
                                            [this](const ApiReply& reply) {
                                                loading_->hide();
                                                modal_->show(make<WalletPayView>(reply.json.toObject()), mediatorMap());
                                            },
                                            [this] {
                                                loading_->hide();
                                                dialog_->show(u"Giao dịch lỗi vui lòng thử lại"_s);
                                            }});
}

PayMethodView::PayMethodView() : PopupZelk(418, 270, u"Nạp Bảo"_s) {
    const TextFormat format{.font = u"Avo"_s, .size = 17, .color = Colors::INK};
    for (CustomRadio* radio : {radCard.get(), radWallet.get()}) {
        radio->setGroupName(u"radioGroupPay"_s);
        radio->setTextFormat(format);
    }
    radCard->setText(u"Nạp Bảo bằng thẻ cào, tin nhắn"_s);
    radWallet->setText(QZUtils::isIOS() ? u"Nạp Bảo bằng Apple Wallet"_s : u"Nạp Bảo bằng Google Wallet"_s);
    radCard->setSelected(true);
}

PayCardView::PayCardView()
    : PopupZelk(640, 480, u"NẠP BẢO"_s),
      promotions(this, make<PromotionBox>(u"KM <b>nạp Thẻ Cào</b>"_s, false), {.x = 322, .y = 60}) {
    // Must come before the row is laid out below; PayCardMediator also picks its first carrier by
    // visibility.
    btnVina->setVisible(false);
    btnMobi->setVisible(false);
    // The carriers that are offered, centred as one row over the left half.
    std::vector<DisplayObject*> shown;
    for (CarrierButton* button : {btnViettel.get(), btnVina.get(), btnMobi.get()})
        if (button->isVisible())
            shown.push_back(button);
    constexpr double GAP = 10;
    // Starts one gap short, since n buttons have n - 1 gaps between them: two of 90 give -10 + 100
    // + 100 = 190, and the row starts at x = 65.
    double rowWidth = -GAP;
    for (DisplayObject* button : shown)
        rowWidth += button->width() + GAP;
    double x = std::trunc((320 - rowWidth) / 2);
    for (DisplayObject* button : shown) {
        button->setX(x);
        x += button->width() + GAP;
    }
    lblWarn->setWordWrap(true);
    lblSupport->setDefaultTextFormat(
        {.font = u"Tahoma"_s, .size = 14, .color = Colors::INK, .align = TextAlign::Center});
    lblSupport->setHtmlText(
        u"Nạp trực tiếp với Mod: <font color=\"#C0261B\"><b>%1</b></font> \n để có ưu đãi lớn nhất."_s.arg(
            PaymentFormat::supportPhone()));
    lblSupport->setMouseEnabled(false);
    line->graphics().drawLine({332, 302}, {612, 302}, stroke(1, 0xC9AC72));
    lblTyLe->setVisible(false);
    lblTyLeValue->setVisible(false);
    // These two texts last only until the first show() replaces both the value and the note.
    lblKMCongThem()->setValue(u"30%"_s);
    lblKMCongThem()->setNote(u"0"_s);
    updateValidation();
}

// Together with MIN_LENGTH in submit(), the limit of 20 makes 10 to 20 characters the accepted
// length of both numbers.
void PayCardView::updateValidation() {
    for (NativeText* field : {txtSeri.get(), txtMathe.get()}) {
        field->setMaxChars(20);
        field->setRestrict(Consts::Restrict09);
        field->setFontSize(18);
        field->setBorderThickness(1);
        field->setBorderColor(0x7A4A1E);
        field->setBorderCornerSize(10);
    }
    txtSeri->hint(u"Nhập số seri"_s, 15);
    txtMathe->hint(u"Nhập mã thẻ"_s, 15);
}

void PayCardMediator::onRegister() {
    // While position_ is empty a tap selects index 0; after that the index stops at 8, the last
    // face value.
    addClickListener(view()->inputMoney->btnTangTien, [this] {
        show(position_ ? std::min(*position_ + 1, static_cast<int>(PayCardView::FACE_VALUES.size()) - 1) : 0);
    });
    addClickListener(view()->inputMoney->btnGiamTien, [this] {
        if (position_)
            show(std::max(*position_ - 1, 0));
    });
    addClickListener(view()->promotions->btnChiTietCongThan,
                     [this] { modal_->show(make<VipPromotionView>(), mediatorMap()); });
    addClickListener(view()->promotions->btnChiTietCongDon,
                     [this] { modal_->show(make<AccumulatedPromotionView>(), mediatorMap()); });
    addClickListener(view()->btnNapBao, &PayCardMediator::submit);
    view()->txtMathe->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter)
            scheduler().after(this, ENTER_DELAY, &PayCardMediator::submit);
    });
    for (CarrierButton* button : {view()->btnViettel.get(), view()->btnVina.get(), view()->btnMobi.get()})
        addClickListener(button, [this, button] { selectCarrier(button); });
    gameDataChanged_->add(this, &PayCardMediator::askEstimate);

    // Only a visible carrier may be preselected. selectCarrier() is called directly so that
    // carrier_ is set before askEstimate() below sends its name.
    for (CarrierButton* button : {view()->btnViettel.get(), view()->btnMobi.get(), view()->btnVina.get()}) {
        if (button->isVisible()) {
            button->setSelected(true);
            selectCarrier(button);
            break;
        }
    }
    askEstimate();
}

void PayCardMediator::selectCarrier(CarrierButton* button) {
    carrier_ = button;
}

// Sends an empty name when no carrier is chosen. A failure closes the popup once the dialog is
// answered, as there are no figures to show.
void PayCardMediator::askEstimate() {
    api_->getTotalReceived(PAY_CARD, carrier_ ? carrier_->name() : QString(),
                           {this, &PayCardMediator::onEstimate, [this] {
                                dialog_->show(u"Lấy thông tin thất bại, vui lòng thử lại sau."_s, u"Lỗi"_s, {},
                                              {this, [this](bool) { close(); }});
                            }});
}

// The lists run parallel to FACE_VALUES: entry 3 of each belongs to 50k. All are replaced before
// show(0) reads them, and a new estimate therefore returns the stepper to the first face value.
void PayCardMediator::onEstimate(const ApiReply& reply) {
    eventPercent_ = Json::isPresent(reply[u"e"]) ? Json::toText(reply[u"e"]) + u'%' : u"..."_s;
    vip_ = reply[u"v"].toArray();
    coins_ = reply[u"b"].toArray();
    accumulated_ = reply[u"a"].toArray();
    extra_ = reply[u"bt"].toArray();
    bonus_ = reply[u"f"].toArray();
    show(0);
}

// Redraws what depends on the face value without asking the server. The position must be a valid
// index of FACE_VALUES; the reply's lists may be shorter, and then their rows show "..." and the
// coins "NaN".
void PayCardMediator::show(int position) {
    position_ = position;
    const int faceValue = PayCardView::FACE_VALUES[position];
    PayCardView* popup = view();
    PromotionBox* box = popup->promotions;
    popup->inputMoney->lblSoTien->setText(QString::number(faceValue) + u'k');
    popup->txtNhanDuoc->setCoins(PaymentFormat::wholeAt(coins_, position));
    box->row(PromotionBox::Accumulated)->setValue(PaymentFormat::percentAt(accumulated_, position));
    // An absent or zero extra gives an empty note, which also clears the one left by the former
    // position.
    const std::optional<qint64> extra = PaymentFormat::wholeAt(extra_, position);
    const QString note = extra && *extra != 0 ? u" + "_s + QZUtils::shortenInt(*extra) : QString();
    box->row(PromotionBox::Vip)->setValue(PaymentFormat::percentAt(vip_, position));
    box->row(PromotionBox::Event)->setValue(eventPercent_);
    box->row(PromotionBox::Method)
        ->setValue(position < bonus_.size() ? PaymentFormat::bonusPercent(bonus_[position], faceValue) : u"..."_s);
    popup->lblKMCongThem()->setNote(note);
    // Reads the four rows back, so it must come after their values are set.
    box->showTotal();
    popup->lblTongKMCongThem()->setNote(note);
}

// Both the button and the Enter key lead here, and disabling the button does not stop Enter, so
// the check of sending_ is what keeps a second payment from starting while one is out.
void PayCardMediator::submit() {
    if (sending_.isOut())
        return;
    PayCardView* popup = view();
    popup->showWarning(QString());
    const QString cardType = carrier_ ? carrier_->name() : QString();
    const QString serial = popup->txtSeri->text();
    const QString pin = popup->txtMathe->text();
    // The first failed check wins: with both fields empty only the PIN is asked for, and a serial
    // of 9 characters is reported before a short PIN.
    QString warning = pin.isEmpty()                ? u"Vui lòng nhập mã thẻ"_s
                      : serial.isEmpty()           ? u"Vui lòng nhập seri"_s
                      : serial.size() < MIN_LENGTH ? u"Số seri không hợp lệ"_s
                      : pin.size() < MIN_LENGTH    ? u"Mã thẻ không hợp lệ"_s
                                                   : QString();
    if (cardType.isEmpty())
        warning += u" - Vui lòng chọn nhà mạng"_s;
    popup->showWarning(warning);
    if (!warning.isEmpty())
        return;

    // Before the first estimate the stepper shows its first face value, and that is the one sent.
    const qint64 amount = PayCardView::FACE_VALUES[position_.value_or(0)] * qint64{1000};
    popup->btnNapBao->setEnabled(false);
    // The outcome of a payment is told even after the popup has closed.
    const Ref<PayCardView> kept(popup);
    // Held in a local so that the callbacks capture it and the view instead of this, as the popup
    // may be closed by then.
    Dialog* dialog = dialog_;
    // Both callbacks must run this first: it tells whether the popup is still open, and gives the
    // button back only then.
    const auto finish = [kept, isOpen = sending_.start(popup, modal_, loading_)] {
        const bool open = isOpen();
        if (open)
            kept->btnNapBao->setEnabled(true);
        return open;
    };
    // Tied to eventDispatcher(), where the estimate is tied to this, so the callbacks do not
    // depend on the mediator. The amount is in VND: position 3 sends 50 * 1000 = 50000.
    api_->payCardNew({cardType, serial, pin, amount, me_->uid.toLongLong()},
                     {eventDispatcher(),
                      [finish, kept, dialog](const ApiReply& reply) {
                          const bool isOpen = finish();
                          if (!reply.isOk()) {
                              dialog->show(QZMsg::escape(reply.reason()));
                              return;
                          }
                          // Only a successful payment empties the fields; after a refusal or a
                          // failure the numbers stay for another try.
                          if (isOpen) {
                              kept->txtMathe->setText(QString());
                              kept->txtSeri->setText(QString());
                              kept->showWarning(QString());
                          }
                          dialog->show(QZMsg::join(u"Giao dịch thành công.\n Số Bảo của bạn là: {0} Bảo"_s,
                                                   QZUtils::insertDots(Json::toLong(reply[u"balance"]))));
                      },
                      [finish, dialog] {
                          finish();
                          dialog->show(u"Giao dịch thất bại"_s);
                      }});
}

} // namespace zelk
