/*
 * Walks the scratch-card popup as a player would: type serial and pin, step the face value, send,
 * then read the dialog, the fields and the requests the sandbox received. The fixture opens the
 * popup through the payment chooser; the two CardEstimate tests build the view themselves, because
 * they must hold or fail the estimate before it is first asked for. Opening the popup asks for an
 * estimate, and sending posts the card and leaves the button disabled until the answer is in. That
 * answer is told in a dialog, even after the popup has closed.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "room/view/payment/PayMethodViews.h"
#include "support/EconomyJourney.h"

namespace zelk {
namespace {

using sandbox::CoinReason;

/// The scratch-card popup, reached through the chooser, with the demo card of 100k.
struct CardJourney : testing::Test, EconomyJourney {
    CardJourney() {
        tap(root()->myView->btnAddCoin);
        tap(find<AllPayMethodView>()->btnPaymentCard);
        settle();
        card = find<PayCardView>();
    }

    // The stepper starts at 10k, so four steps pick 100k, the demo card's value, and three pick
    // 50k. Taps add to the value already shown, so a second call needs a fresh popup.
    void enter(const QString& serial, const QString& pin, int steps = 4) {
        type(card->txtSeri, serial);
        type(card->txtMathe, pin);
        for (int step = 0; step < steps; ++step)
            tap(card->inputMoney->btnTangTien);
    }
    void enterDemoCard() { enter(payments.demoCard().serial, payments.demoCard().pin); }
    QString warning() const { return card->lblWarn->text(); }
    qsizetype sent() const { return sandbox.web.requests(u"pay-card-bb2"_s).size(); }

    PayCardView* card = nullptr;
};

TEST_F(CardJourney, ACardIsCreditedAndTheFieldsAreCleared) {
    EXPECT_TRUE(card->btnViettel->isSelected());
    EXPECT_EQ(sandbox.web.requests(u"coin-received-estimate/"_s).back().tail, u"4,viettel"_s);
    enterDemoCard();
    EXPECT_EQ(card->inputMoney->lblSoTien->text(), u"100k"_s);
    shot(u"PayCardView-filled"_s);
    tap(card->btnNapBao);
    const QJsonObject body = sandbox.web.requests(u"pay-card-bb2"_s).front().json;
    EXPECT_EQ(body[u"amount"].toInt(), 100'000);
    EXPECT_EQ(body[u"cardType"].toString(), u"viettel"_s);
    EXPECT_EQ(body[u"uid"].toInt(), player.uid);
    dismissDialog(u"Giao dịch thành công.\n Số Bảo của bạn là: 18.500.000 Bảo"_s);
    EXPECT_TRUE(card->txtSeri->text().isEmpty() && card->txtMathe->text().isEmpty());
    EXPECT_EQ(ledger(CoinReason::ScratchCard).size(), 1u);
    // The new balance asks for the estimate again, which puts the stepper back on its first value.
    EXPECT_EQ(card->inputMoney->lblSoTien->text(), u"10k"_s);
    EXPECT_TRUE(card->btnNapBao->isEnabled());
}

TEST_F(CardJourney, ARefusedCardTellsWhyAndKeepsTheFields) {
    payments.addCard({.serial = u"1111111111"_s, .pin = u"2222222222"_s, .faceValue = 50'000, .used = true});
    // The third row is the good demo card sent with 50k picked instead of its 100k, so the value
    // alone is wrong.
    const std::vector<std::tuple<QString, QString, int, QString>> cards{
        {u"9999999999"_s, u"9999999999"_s, 4, u"Thẻ không hợp lệ, vui lòng kiểm tra lại số seri và mã thẻ"_s},
        {u"1111111111"_s, u"2222222222"_s, 3, u"Thẻ đã được sử dụng"_s},
        {payments.demoCard().serial, payments.demoCard().pin, 3, u"Sai mệnh giá thẻ"_s},
    };
    for (const auto& [serial, pin, steps, reason] : cards) {
        enter(serial, pin, steps);
        tap(card->btnNapBao);
        dismissDialog(reason);
        EXPECT_EQ(card->txtSeri->text(), serial);
        EXPECT_TRUE(card->btnNapBao->isEnabled());
        // Reopening puts the stepper back to 10k for the next row, and card must then be looked up
        // again because the old pointer belongs to the closed popup.
        tap(card->btnClose);
        tap(find<AllPayMethodView>()->btnPaymentCard);
        card = find<PayCardView>();
    }
    EXPECT_TRUE(ledger(CoinReason::ScratchCard).empty());
}

TEST_F(CardJourney, TheFieldsAreCheckedBeforeAnythingIsSent) {
    // Checks run in this order: pin present, serial present, serial length, pin length. With both
    // fields empty the pin is asked for first, and nine digits are too few for either.
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {{}, {}, u"Vui lòng nhập mã thẻ"_s},
        {{}, u"123456789012"_s, u"Vui lòng nhập seri"_s},
        {u"123456789"_s, u"123456789012"_s, u"Số seri không hợp lệ"_s},
        {u"1234567890"_s, u"123456789"_s, u"Mã thẻ không hợp lệ"_s},
    };
    for (const auto& [serial, pin, expected] : cases) {
        type(card->txtSeri, serial);
        type(card->txtMathe, pin);
        tap(card->btnNapBao);
        EXPECT_EQ(warning(), expected);
    }
    type(card->txtSeri, u"12ab34567890123456789999"_s);
    // The letters are dropped and the 22 digits that remain are cut to 20.
    EXPECT_EQ(card->txtSeri->text(), u"12345678901234567899"_s);
    EXPECT_EQ(sent(), 0);
    shot(u"PayCardView-warning"_s);
}

TEST_F(CardJourney, EnterSendsTheCardOnlyOnceWhileItIsOutAndTheOutcomeOutlivesThePopup) {
    enterDemoCard();
    sandbox.web.hold(u"pay-card-bb2"_s);
    // Return goes to the focused view, so the pin field is tapped first.
    tap(card->txtMathe);
    press(Qt::Key_Return);
    wait(1s);
    EXPECT_EQ(sent(), 1);
    EXPECT_FALSE(card->btnNapBao->isEnabled());

    // Once the busy overlay has lapsed, Enter still sends nothing while the card is out.
    wait(6s);
    tap(card->txtMathe);
    press(Qt::Key_Return);
    wait(1s);
    EXPECT_EQ(sent(), 1);
    tap(card->btnClose);
    // The answer is let go after the popup has closed, so the dialog cannot depend on the view
    // being shown.
    sandbox.web.releaseOne(u"pay-card-bb2"_s);
    wait(0ms);
    dismissDialog(u"18.500.000 Bảo"_s);
    EXPECT_EQ(ledger(CoinReason::ScratchCard).size(), 1u);
}

TEST_F(CardJourney, AFailedRequestSaysSoAndEnablesTheButtonAgain) {
    enterDemoCard();
    sandbox.web.fail(u"pay-card-bb2"_s);
    tap(card->btnNapBao);
    dismissDialog(u"Giao dịch thất bại"_s);
    EXPECT_TRUE(card->btnNapBao->isEnabled());
    // Unlike a success, a failure leaves the pin in place for another try.
    EXPECT_EQ(card->txtMathe->text(), payments.demoCard().pin);
}

TEST_F(CardJourney, TheStepperRunsOverEveryFaceValueAndStopsAtBothEnds) {
    QStringList shown{card->inputMoney->lblSoTien->text()};
    tap(card->inputMoney->btnGiamTien);
    shown << card->inputMoney->lblSoTien->text();
    // Eight steps go from 10k to 1000k; the ninth must leave it there, as the one step down left
    // 10k.
    for (int step = 0; step < 9; ++step) {
        tap(card->inputMoney->btnTangTien);
        shown << card->inputMoney->lblSoTien->text();
    }
    EXPECT_EQ(shown.join(u' '), u"10k 10k 20k 30k 50k 100k 200k 300k 500k 1000k 1000k"_s);
    const PromotionBox* box = card->promotions;
    EXPECT_EQ(box->row(PromotionBox::Method)->value(), u"30%"_s);
    EXPECT_EQ(box->row(PromotionBox::Method)->txtNote->text(), u" + 200K"_s);
    EXPECT_EQ(box->row(PromotionBox::Total)->value(), u"35%"_s);
}

TEST(CardEstimate, BeforeTheEstimateTheCardGoesOutForTheFaceValueShown) {
    EconomyJourney app;
    // Held before the view exists, so the popup shows its starting values: 10k, a 30% row and a
    // note of 0.
    app.sandbox.web.hold(u"coin-received-estimate/"_s);
    const auto card = make<PayCardView>();
    app.showPopup(card);
    EXPECT_EQ(card->inputMoney->lblSoTien->text(), u"10k"_s);
    EXPECT_EQ(card->promotions->row(PromotionBox::Method)->value(), u"30%"_s);
    EXPECT_EQ(card->lblKMCongThem()->txtNote->text(), u"0"_s);
    app.shot(u"PayCardView-estimating"_s);
    app.type(card->txtSeri, u"1234567890"_s);
    app.type(card->txtMathe, u"1234567890"_s);
    app.tap(card->btnNapBao);
    EXPECT_EQ(app.sandbox.web.requests(u"pay-card-bb2"_s).front().json[u"amount"].toInt(), 10'000);
}

TEST(CardEstimate, AFailedEstimateClosesThePopupOnceTheMessageIsAnswered) {
    EconomyJourney app;
    app.sandbox.web.fail(u"coin-received-estimate/"_s);
    const auto card = make<PayCardView>();
    app.showPopup(card);
    app.dismissDialog(u"Lấy thông tin thất bại, vui lòng thử lại sau."_s);
    EXPECT_FALSE(app.sees<PayCardView>());
}

} // namespace
} // namespace zelk
