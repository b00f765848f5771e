/*
 * Declares the popups for choosing a way to pay and for paying by scratch card, each as a view and
 * a mediator. The views hold their controls as public children, which the mediators listen to and
 * write to. The card mediator carries the state: the chosen carrier, the index of the face value
 * and the last estimate, from which the view is redrawn and the payment is put together.
 */
#pragma once

#include "components/CheckBoxes.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "components/ValueControls.h"
#include "room/components/PopupRequest.h"
#include "room/view/payment/PaymentParts.h"

#include <QJsonArray>

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;
struct ApiReply;
struct MyUserGameVOChangedSignal;

/// The choice between a scratch card and the store.
class AllPayMethodView : public PopupZelk {
public:
    AllPayMethodView();

    Child<SimpleButton> btnPaymentCard{this, Art{"economy/btn_payment_card"}, {.y = 62}};
    // Has no initialiser here because its art depends on the platform; the constructor supplies
    // it.
    Child<SimpleButton> btnWallet;
};

// The card popup opens at once, while the wallet popup waits for an estimate, since WalletPayView
// is built from that reply.
class AllPayMethodMediator : public PopupMediator<AllPayMethodView> {
private:
    void onRegister() override;
    void openStore();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
};

/// An older choice of method, with two radio buttons.
class PayMethodView : public PopupZelk {
public:
    PayMethodView();

    Child<TextField> txtHeader{this,
                               {.y = 50,
                                .width = 418,
                                .height = 28,
                                .css = "font=Avo;size=18;bold=true;color=0x472108;align=center",
                                .text = u"Lựa chọn phương thức nạp Bảo"_s}};
    Child<CustomRadio> radCard{this, {.x = 70, .y = 96}};
    Child<CustomRadio> radWallet{this, {.x = 70, .y = 140}};
    Child<QZBtn2> btnChon{this, {.x = 139, .y = 196, .label = u"Chọn"_s}};
};

class PayMethodMediator : public PopupMediator<PayMethodView> {
private:
    void onRegister() override {
        addClickListener(view()->btnChon, [this] { close(); });
    }
};

/// A carrier's button; its name is the carrier's code.
class CarrierButton : public ToggleButton {
public:
    // The name set here is what getTotalReceived() and payCardNew() are given, so it must stay the
    // code the server expects: "vms" for btnMobi.
    CarrierButton(Art stem, const QString& code) : ToggleButton(stem) { setName(code); }
};

/// Tops up with a phone scratch card: the carrier, the serial and PIN, the face value, and what it brings.
class PayCardView : public PopupZelk {
    static constexpr std::string_view LABEL = "font=Avo;size=16;bold=true;color=0x472108";

public:
    /// The face values in thousands of VND.
    static constexpr std::array<int, 9> FACE_VALUES{10, 20, 30, 50, 100, 200, 300, 500, 1000};

    PayCardView();

    // An empty text clears the warning, as submit() does before its checks.
    void showWarning(const QString& text) { lblWarn->setText(text); }
    /// Limits, sizes and hints of the two fields.
    void updateValidation();

    Child<TextField> lblNhaMang{
        this, {.x = 20, .y = 46, .width = 280, .height = 24, .css = LABEL, .text = u"Chọn nhà mạng:"_s}};
    Child<CarrierButton> btnViettel{this, make<CarrierButton>(Art{"economy/btn_viettel"}, u"viettel"_s), {.y = 74}};
    Child<CarrierButton> btnVina{this, make<CarrierButton>(Art{"economy/btn_vina"}, u"vina"_s), {.y = 74}};
    Child<CarrierButton> btnMobi{this, make<CarrierButton>(Art{"economy/btn_mobi"}, u"vms"_s), {.y = 74}};
    Child<TextField> lblSeri{this,
                             {.x = 20, .y = 132, .width = 280, .height = 24, .css = LABEL, .text = u"Số seri:"_s}};
    Child<NativeText> txtSeri{this, {.x = 20, .y = 156, .width = 280, .height = 38}};
    Child<TextField> lblMathe{this,
                              {.x = 20, .y = 200, .width = 280, .height = 24, .css = LABEL, .text = u"Mã thẻ:"_s}};
    Child<NativeText> txtMathe{this, {.x = 20, .y = 224, .width = 280, .height = 38}};
    Child<TextField> lblWarn{
        this, {.x = 20, .y = 264, .width = 290, .height = 40, .css = "font=Tahoma;size=14;bold=true;color=0xC0261B"}};
    Child<TextField> lblMenhGia{this,
                                {.x = 20, .y = 312, .width = 90, .height = 24, .css = LABEL, .text = u"Mệnh giá:"_s}};
    Child<InputMoney> inputMoney{this, {.x = 116, .y = 307}};
    Child<BtnZelkMedium> btnNapBao{this, {.x = 95, .y = 352, .label = u"Nạp Bảo"_s}};
    Child<TextField> lblSupport{this, {.x = 10, .y = 404, .width = 300, .height = 44}};

    // Built in the constructor, which asks for the method's row in fourth place.
    Child<PromotionBox> promotions;
    Child<CoinsBox> txtNhanDuoc{this, {.x = 322, .y = 246}};
    Child<Shape> line{this};
    Child<TextField> lblInfo{this,
                             {.x = 322,
                              .y = 312,
                              .width = 300,
                              .height = 50,
                              .css = "font=Tahoma;size=16;italic=true;color=0x6B4A2B;align=center",
                              .text = u"Nạp càng nhiều \n khuyến mại càng cao."_s}};
    Child<TextField> lblTyLe{this, {.text = u"Tỷ lệ quy đổi"_s}};
    Child<TextField> lblTyLeValue{this, {.text = u"01 VNĐ = 100 Bảo"_s}};

    // Goes through promotions, so the box must exist first; the constructor already uses this for
    // the opening texts.
    PromotionRow* lblKMCongThem() const { return promotions->row(PromotionBox::Method); }
    PromotionRow* lblTongKMCongThem() const { return promotions->row(PromotionBox::Total); }
};

/// Asks for the estimate of the carrier, steps through the face values and sends the card, once at a time.
class PayCardMediator : public PopupMediator<PayCardView> {
private:
    void onRegister() override;
    void selectCarrier(CarrierButton* button);
    // Runs at registration and again whenever gameDataChanged_ fires.
    void askEstimate();
    void onEstimate(const ApiReply& reply);
    // Makes the position current; it must lie within FACE_VALUES, 0 to 8.
    void show(int position);
    void submit();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    Inject<MyUserModel> me_;
    Inject<MyUserGameVOChangedSignal> gameDataChanged_;
    // Points at one of the view's buttons without owning it; null until a carrier is selected.
    CarrierButton* carrier_ = nullptr;
    // Index into FACE_VALUES, empty until the first show(); while it is empty submit() sends the
    // first value, 10 thousand VND.
    std::optional<int> position_;
    // Kept as text with its sign, the form PromotionBox::showTotal() parses; "..." when the reply
    // has no such share.
    QString eventPercent_ = u"0%"_s;
    // From the last reply, indexed like FACE_VALUES. Empty before it, in which case show() writes
    // "..." or "NaN" for them.
    QJsonArray vip_, coins_, accumulated_, extra_, bonus_;
    // Guards the payment: while it is out, submit() returns at once.
    PopupRequest sending_;
};

} // namespace zelk
