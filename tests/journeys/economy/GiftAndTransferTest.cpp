/*
 * Follows gift codes and coin transfers from the popup to the sandbox and back. The gift fixture
 * opens its popup at once; the transfer fixture makes a second account and lets each test open
 * forms through an id lookup, which leads to the form for amount, password and message. Some tests
 * let the sandbox's own back end decide, so that balances and the ledger can be checked; others
 * answer, hold or fail the request to fix the reply or its timing. A popup that a refusal left
 * open is hidden before the next one is shown.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "exchangedmoney/GiftcodeView.h"
#include "exchangedmoney/TransferViews.h"
#include "room/view/shell/BottomSelectionView.h"
#include "sandbox/features/Transfers.h"
#include "support/EconomyJourney.h"

namespace zelk {
namespace {

using sandbox::CoinReason;

struct GiftJourney : testing::Test, EconomyJourney {
    GiftJourney() {
        tap(root()->zoneSelection->btnQuaTang);
        gift = find<GiftcodeView>();
    }

    void redeem(const QString& code) {
        type(gift->txtCode, code);
        tap(gift->btnOk);
    }
    // Empty while the label is hidden, so text left from an earlier refusal is not taken for a
    // current one.
    QString error() const { return gift->txtError->isVisible() ? gift->txtError->text() : QString(); }

    GiftcodeView* gift = nullptr;
};

TEST_F(GiftJourney, ACodeIsRedeemedOnceAndARefusalShowsItsReason) {
    redeem(u""_s);
    EXPECT_EQ(error(), u"Vui lòng nhập mã quà tặng!"_s);
    redeem(payments.demoGiftCode());
    dismissDialog(u"Giao dịch thành công.\nSố Bảo nhận được là 50.000 Bảo."_s);
    EXPECT_EQ(error(), QString());
    // The code is still in the field, so this tap tries it a second time.
    tap(gift->btnOk);
    EXPECT_EQ(error(), u"Mã quà tặng đã được sử dụng"_s);
    shot(u"GiftcodeView-refused"_s);
    EXPECT_EQ(ledger(CoinReason::GiftCode).size(), 1u);

    sandbox.web.fail(u"gift-code/pay-giftcode"_s);
    // The request itself fails here, so the text is the popup's general refusal, whatever the
    // code.
    redeem(u"KHONGCO"_s);
    EXPECT_EQ(error(), u"Giftcode không tồn tại hoặc đã được sử dụng!!!"_s);
}

TEST_F(GiftJourney, OneCodeIsOutAtATimeAndItsCreditIsToldAfterThePopupHasClosed) {
    type(gift->txtCode, u"1234567890123"_s);
    EXPECT_EQ(gift->txtCode->text(), u"123456789012"_s);
    sandbox.web.hold(u"gift-code/pay-giftcode"_s);
    redeem(payments.demoGiftCode());
    wait(6s);
    tap(gift->btnOk);
    EXPECT_EQ(error(), u"Giao dịch đang được xử lý, vui lòng đợi giây lát!"_s);
    EXPECT_EQ(sandbox.web.requests(u"gift-code/pay-giftcode"_s).size(), 1u);
    tap(gift->btnClose);
    sandbox.web.releaseOne(u"gift-code/pay-giftcode"_s);
    wait(0ms);
    dismissDialog(u"50.000 Bảo"_s);
    EXPECT_EQ(ledger(CoinReason::GiftCode).size(), 1u);
}

/// The recipient is Lan, who has an id of her own; the player may transfer, as a VIP.
struct TransferJourney : testing::Test, EconomyJourney {
    // The name carries markup to show that it is displayed as typed. The score set below is what
    // grants the right to transfer: with 0 the back end refuses.
    TransferJourney() : lan(sandbox.accounts.add({.name = u"Lan <i>Anh</i>"_s, .password = u"x"_s})) {
        player.vipScore = 600;
    }

    // Gives null when no form opened. A refused lookup leaves its own popup on screen, which the
    // caller has to hide before asking again; a successful one closes it.
    TransferCoinView* askFor(const QString& id) {
        const auto byId = make<TransferByIdView>();
        showPopup(byId);
        type(byId->txtId, id);
        tap(byId->btnNext);
        return sees<TransferCoinView>() ? find<TransferCoinView>() : nullptr;
    }

    void fill(TransferCoinView* form, const QString& amount, const QString& pass, const QString& message = {}) {
        type(form->txtAmount, amount);
        type(form->txtPass, pass);
        type(form->txtMsg, message);
    }

    qsizetype transfers() const { return sandbox.web.requests(u"transfer-coin"_s).size(); }

    sandbox::Account& lan;
};

TEST_F(TransferJourney, TheIdIsCheckedThenLookedUpAndOneFormOpensForIt) {
    askFor({});
    dismissDialog(u"Vui lòng nhập ID của người bạn muốn tặng Bảo"_s);
    hidePopup(find<TransferByIdView>());
    askFor(QString::number(player.uid));
    dismissDialog(u"Bạn không thể tặng Bảo cho chính mình"_s);
    hidePopup(find<TransferByIdView>());
    askFor(u"999999"_s);
    dismissDialog(u"Không tìm được người chơi có ID = 999999"_s);
    EXPECT_TRUE(sees<TransferByIdView>());
    hidePopup(find<TransferByIdView>());

    // A reply without a name is no player either.
    sandbox.web.answer(u"get-name/"_s, QJsonObject{});
    askFor(QString::number(lan.uid));
    dismissDialog(QString::number(lan.uid));
    hidePopup(find<TransferByIdView>());
    sandbox.web.restore(u"get-name/"_s);

    sandbox.web.hold(u"get-name/"_s);
    const auto popup = make<TransferByIdView>();
    showPopup(popup);
    type(popup->txtId, QString::number(lan.uid));
    // Two taps while the lookup is held, then another id typed over the first: one form may open,
    // and for the id that was asked, not the one now in the field.
    tap(popup->btnNext);
    tap(popup->btnNext);
    type(popup->txtId, u"1"_s);
    sandbox.web.releaseOne(u"get-name/"_s);
    sandbox.web.releaseOne(u"get-name/"_s);
    wait(0ms);
    EXPECT_EQ(findAll<TransferCoinView>().size(), 1u);
    EXPECT_FALSE(sees<TransferByIdView>());
    EXPECT_EQ(find<TransferCoinView>()->recipientId, QString::number(lan.uid));
    // The name reads as it was written, in bold.
    const RichText& runs = find<TransferCoinView>()->txtInfo->runs();
    // Looks for a run that is exactly the name; had the tags been taken as markup, the name would
    // be split and not found.
    const auto name =
        std::find_if(runs.begin(), runs.end(), [](const TextRun& run) { return run.text == u"Lan <i>Anh</i>"; });
    ASSERT_NE(name, runs.end());
    EXPECT_EQ(name->format.bold, true);
}

TEST_F(TransferJourney, EachAnswerIsToldAndOnlyAWrongPasswordOrTooFewCoinsKeepTheForm) {
    struct Case {
        // A double, as JSON numbers are, so that 1e300 can stand for a reply beyond any integer.
        double result;
        QString message;
        bool keepsForm;
    };
    // Negative results are refusals, and those without a text of their own, -9 and -5, give the
    // bare failure line. A positive one is the new balance, except 1e300, which is too large and
    // counts as a failure.
    const std::vector<Case> cases{
        {-1, u"Giao dịch thất bại\nSai mật khẩu"_s, true},
        {-3, u"Giao dịch thất bại\nBạn không đủ Bảo"_s, true},
        {-2, u"Giao dịch thất bại\nBạn không có quyền thực hiện giao dịch này"_s, false},
        {-4, u"Giao dịch thất bại\nBạn đang nợ Bảo"_s, false},
        {-7, u"Giao dịch thất bại\nBạn không thể tặng Bảo cho chính mình"_s, false},
        {-9, u"Giao dịch thất bại"_s, false},
        {-5, u"Giao dịch thất bại"_s, false},
        {1e300, u"Giao dịch thất bại"_s, false},
        {1'234'567, u"Giao dịch thành công.\n Số Bảo của bạn là: 1.234.567 Bảo"_s, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        sandbox.web.answer(u"transfer-coin"_s, QJsonObject{{u"status"_s, u"OK"_s}, {u"result"_s, each.result}});
        TransferCoinView* form = askFor(QString::number(lan.uid));
        fill(form, u"25"_s, u"abc"_s, u"Chúc mừng"_s);
        tap(form->btnTransfer);
        dismissDialog(each.message);
        EXPECT_EQ(sees<TransferCoinView>(), each.keepsForm);
        if (each.keepsForm) {
            EXPECT_EQ(form->txtAmount->text(), u"25"_s);
            hidePopup(form);
        }
    }
    sandbox.web.answer(u"transfer-coin"_s, QJsonObject{{u"status"_s, u"OK"_s}});
    tap(askFor(QString::number(lan.uid))->btnTransfer);
    EXPECT_TRUE(sees<Dialog>());
}

TEST_F(TransferJourney, TheFormChecksItsFieldsAndTheSandboxMovesTheCoinsWithItsFee) {
    TransferCoinView* form = askFor(QString::number(lan.uid));
    shot(u"TransferCoinView-filled"_s);
    tap(form->btnTransfer);
    dismissDialog(u"Vui lòng nhập số Bảo"_s);
    // Zeros pass as an amount at first: the password is asked for before the minimum of one
    // million is checked.
    type(form->txtAmount, u"000"_s);
    tap(form->btnTransfer);
    dismissDialog(u"Vui lòng nhập mật khẩu"_s);
    type(form->txtPass, password);
    tap(form->btnTransfer);
    dismissDialog(u"Giao dịch tối thiểu là 1 triệu Bảo"_s);
    EXPECT_EQ(transfers(), 0);

    type(form->txtAmount, u"2"_s);
    tap(form->btnTransfer);
    const QJsonObject body = sandbox.web.requests(u"transfer-coin"_s).front().json;
    // The field counts in millions, so 2 is sent as 2'000'000.
    EXPECT_EQ(body[u"amount"].toDouble(), 2'000'000);
    EXPECT_EQ(body[u"recipient_id"].toInt(), lan.uid);
    dismissDialog(u"Số Bảo của bạn là: 2.900.000 Bảo"_s);
    EXPECT_EQ(lan.coins(), 2'500'000);
    EXPECT_FALSE(sees<TransferCoinView>());
}

TEST_F(TransferJourney, ASecondTapSendsNothingWhileTheTransferIsOutAndItsOutcomeOutlivesTheForm) {
    TransferCoinView* form = askFor(QString::number(lan.uid));
    fill(form, u"1"_s, password);
    sandbox.web.hold(u"transfer-coin"_s);
    tap(form->btnTransfer);
    wait(6s);
    // Three tries, by button before and after the wait and then by Enter, must give one request.
    tap(form->btnTransfer);
    tap(form->txtMsg);
    press(Qt::Key_Return);
    wait(1s);
    EXPECT_EQ(transfers(), 1);
    tap(form->btnClose);
    sandbox.web.releaseOne(u"transfer-coin"_s);
    wait(0ms);
    dismissDialog(u"Giao dịch thành công."_s);
    EXPECT_EQ(ledger(CoinReason::Transfer).size(), 1u);
}

TEST_F(TransferJourney, TheBackEndRefusesWhatThePlayerMayNotDo) {
    const auto refused = [&](const QString& amount, const QString& pass, const QString& message) {
        TransferCoinView* form = askFor(QString::number(lan.uid));
        fill(form, amount, pass);
        tap(form->btnTransfer);
        dismissDialog(message);
        if (sees<TransferCoinView>())
            hidePopup(form);
    };
    refused(u"1"_s, u"sai"_s, u"Sai mật khẩu"_s);
    refused(u"5"_s, password, u"Bạn không đủ Bảo"_s);
    player.debtCode = 1;
    refused(u"1"_s, password, u"Bạn đang nợ Bảo"_s);
    // The debt set above still holds, so this also shows that the missing right is told before the
    // debt.
    player.vipScore = 0;
    refused(u"1"_s, password, u"Bạn không có quyền thực hiện giao dịch này"_s);
    EXPECT_TRUE(ledger(CoinReason::Transfer).empty());
}

} // namespace
} // namespace zelk
