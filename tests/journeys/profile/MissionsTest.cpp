#include "sandbox/features/Missions.h"
#include "components/Dialog.h"
#include "mission/DailyTasksView.h"
#include "mission/FixMissionView.h"
#include "mission/MissionPopup.h"
#include "mission/UpdateFixMissionView.h"
#include "room/model/MyUserModel.h"
#include "room/signals/AccountSignals.h"
#include "room/signals/SessionSignals.h"
#include "support/Journey.h"

namespace zelk {
namespace {

struct MissionJourney : testing::Test, Journey {
    MissionJourney() : Journey({.begin = JourneyOptions::Begin::AtLogin}) { signIn(); }

    // Hands out the sandbox's own record by reference. Changes made after the popup has opened do
    // not reach its views, but they do decide how the next claim is answered.
    sandbox::Missions::Progress& progress() { return sandbox.feature<sandbox::Missions>().progressOf(player); }
    QJsonObject& details() { return sandbox.feature<sandbox::Missions>().detailsOf(player); }

    MissionPopup* open() {
        get<MissionOpener>()->open();
        waitUntil([this] { return sees<MissionPopup>(); });
        settle();
        return find<MissionPopup>();
    }

    // The same address serves both reading the list and saving a mission, so the reads are
    // filtered out before anything is counted.
    std::vector<sandbox::WebRequest> posts() const {
        std::vector<sandbox::WebRequest> sent;
        for (const sandbox::WebRequest& request : sandbox.web.requests(u"fix-mission"_s))
            if (request.http.method == "POST")
                sent.push_back(request);
        return sent;
    }

    DailyTasksView* daily() const { return find<DailyTasksView>(); }
    // Type 0 is a tier of the day and type 1 of the week, with the index counted from 0. A missing
    // tier throws, so a test stops there and does not go on with a null pointer.
    DailyTaskItemView* tier(int type, int index) const {
        for (DailyTaskItemView* item : daily()->items)
            if (item->type == type && item->id == QString::number(index))
                return item;
        throw DriverError(u"No such tier"_s);
    }

    FixMissionView* openFixed() {
        MissionPopup* popup = open();
        tap(popup->btnFix);
        // Tapping the tab only shows the notice that the feature is coming, so the list is asked
        // for directly.
        popup->showFixMission();
        waitUntil([this] { return !findAll<FixMissionItem>().empty(); });
        settle();
        return find<FixMissionView>();
    }

    // The type is matched against the item's id, not its place in the list. With no match nothing
    // is tapped and no form opens.
    UpdateFixMissionView* update(int type) {
        for (FixMissionItem* item : find<FixMissionView>()->items)
            if (item->id == type)
                tap(item->btnCapNhat);
        settle();
        return find<UpdateFixMissionView>();
    }
};

TEST_F(MissionJourney, TiersReachedByTheDayAndTheWeekAreClaimedOnce) {
    progress().dayPoints = 55;
    progress().weekPoints = 700;
    progress().claimedDay = {0};
    progress().wonByGoingOut = true;
    MissionPopup* popup = open();
    shot(u"MissionPopup"_s);
    // A frame of 635 x 550, whose border shows below the tab's paper.
    EXPECT_EQ(popup->bg->width(), 635 + 100);
    EXPECT_EQ(popup->bg->height(), 550);
    EXPECT_GT(popup->bg->height() - popup->bgMission->y() - popup->bgMission->height(), 20);
    EXPECT_TRUE(sees(u"Điểm nhiệm vụ ngày:  55"_s));
    // At 55 points the bar is 5 past the mark of 50: 161 plus a tenth of 104 gives 171.4. The
    // week's 700 lies 100 past 600, a sixth of the next 125, which gives about 105.8.
    EXPECT_NEAR(daily()->progressBarDay->fill(), 161 + 104.0 * 5 / 50, 0.01);
    EXPECT_NEAR(daily()->progressBarWeek->fill(), 85 + 125.0 * 100 / 600, 0.01);
    // The label joins the tier's index with its state: 0 is not reached, 1 can be claimed and 2
    // has been claimed. Here 55 points and one earlier claim show the three states side by side.
    EXPECT_EQ(tier(0, 0)->btnOk->currentLabel(), u"0-2"_s);
    EXPECT_EQ(tier(0, 0)->txtCoin->text(), u"Đã nhận"_s);
    EXPECT_EQ(tier(0, 1)->btnOk->currentLabel(), u"1-1"_s);
    EXPECT_EQ(tier(0, 2)->btnOk->currentLabel(), u"2-0"_s);
    EXPECT_FALSE(tier(0, 2)->btnOk->isEnabled());
    EXPECT_EQ(tier(1, 0)->txtCoin->text(), u"500.000"_s);

    const qint64 coins = player.coins();
    // Two quick taps send one claim.
    sandbox.web.hold(u"update-daily-task"_s);
    tap(tier(0, 1)->btnOk);
    // The button goes dead while the reply is still held back, which is what stops a second claim.
    EXPECT_FALSE(tier(0, 1)->btnOk->isEnabled());
    sandbox.web.restore(u"update-daily-task"_s);
    wait(0ms);
    EXPECT_EQ(sandbox.web.requests(u"update-daily-task"_s).size(), 1u);
    EXPECT_EQ(tier(0, 1)->btnOk->currentLabel(), u"1-2"_s);
    EXPECT_EQ(tier(0, 1)->txtCoin->text(), u"Đã nhận"_s);
    EXPECT_TRUE(tier(0, 1)->animation->isVisible());
    // The coins are compared with the sandbox's account, so this proves the payment itself and not
    // just the display.
    EXPECT_EQ(player.coins(), coins + 60'000);
    wait(600ms);
    EXPECT_FALSE(tier(0, 1)->animation->isVisible());

    // Two quick taps on the chest send one claim.
    sandbox.web.hold(u"update-daily-task"_s);
    tap(daily()->btnRuong);
    EXPECT_FALSE(daily()->btnRuong->isEnabled());
    EXPECT_EQ(daily()->btnRuong->currentLabel(), u"db-2"_s);
    sandbox.web.restore(u"update-daily-task"_s);
    wait(0ms);
    // The count runs over the whole test: the tier's claim and the chest's.
    EXPECT_EQ(sandbox.web.requests(u"update-daily-task"_s).size(), 2u);
    // The tier paid 60,000 and the chest adds 200,000.
    EXPECT_EQ(player.coins(), coins + 260'000);

    // The fixed tab keeps the daily panel as it was.
    tap(popup->btnFix);
    EXPECT_TRUE(sees(u"Tính năng sắp ra mắt."_s));
    tap(popup->btnDaily);
    EXPECT_EQ(tier(0, 1)->btnOk->currentLabel(), u"1-2"_s);
}

TEST_F(MissionJourney, ARefusedClaimStaysClaimable) {
    progress().dayPoints = 60;
    progress().wonByGoingOut = true;
    open();
    // This answer stays in force for the tier and for the chest, until it is restored further
    // down.
    sandbox.web.answer(u"update-daily-task"_s, QJsonObject{{u"status"_s, u"KO"_s}});
    tap(tier(0, 0)->btnOk);
    wait(0ms);
    dismissDialog(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
    // State 1 again after the refusal: the claim must not be marked as done before the server
    // agrees.
    EXPECT_EQ(tier(0, 0)->btnOk->currentLabel(), u"0-1"_s);
    EXPECT_TRUE(tier(0, 0)->btnOk->isEnabled());
    tap(daily()->btnRuong);
    wait(0ms);
    dismissDialog(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
    EXPECT_TRUE(daily()->btnRuong->isEnabled());

    sandbox.web.restore(u"update-daily-task"_s);
    tap(tier(0, 0)->btnOk);
    wait(0ms);
    EXPECT_EQ(tier(0, 0)->btnOk->currentLabel(), u"0-2"_s);

    // A refusal that comes after the popup has closed is still told.
    progress().dayPoints = 0;
    sandbox.web.hold(u"update-daily-task"_s);
    // The popup still goes by the 60 points it was opened with, so this tier can be tapped, while
    // the sandbox now counts 0 and refuses.
    tap(tier(0, 1)->btnOk);
    tap(find<MissionPopup>()->btnClose);
    sandbox.web.restore(u"update-daily-task"_s);
    wait(0ms);
    dismissDialog(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
    EXPECT_FALSE(sees<MissionPopup>());
}

TEST_F(MissionJourney, AStatusThatFailsOrLacksTiersOpensNothing) {
    // A reply that reports success but carries empty tier lists has to be turned down just like an
    // outright refusal.
    const QJsonObject shortData{{u"d"_s, 0}, {u"w"_s, 0}, {u"gd"_s, QJsonArray{}}, {u"gw"_s, QJsonArray{}}};
    for (const QJsonValue& reply : {QJsonValue(QJsonObject{{u"status"_s, u"OK"_s}, {u"data"_s, shortData}}),
                                    QJsonValue(QJsonObject{{u"status"_s, u"KO"_s}})}) {
        sandbox.web.answer(u"status-daily-task"_s, reply);
        get<MissionOpener>()->open();
        wait(0ms);
        dismissDialog(u"Có lỗi xảy ra, vui lòng thử lại sau."_s);
        EXPECT_FALSE(sees<MissionPopup>());
    }
}

TEST_F(MissionJourney, FixedMissionsAreFilledInAndPaid) {
    details()[u"address"_s] = u"Số 12 phố Hàng Bạc, phường Hàng Đào, quận Hoàn Kiếm, Hà Nội"_s;
    details()[u"sdt"_s] = u"+84912345678"_s;
    FixMissionView* list = openFixed();
    shot(u"FixMissionView"_s);
    // The stored number starts with +84, which the list shows as a leading 0.
    EXPECT_TRUE(sees(u"0912345678"_s));
    // A long address is cut after 40 characters and ends in an ellipsis.
    EXPECT_TRUE(sees(u"Số 12 phố Hàng Bạc, phường Hàng Đào, quậ…"_s));
    EXPECT_FALSE(list->items[3]->isVisible() || list->items[7]->isVisible());

    UpdateFixMissionView* form = update(2);
    shot(u"UpdateFixMissionView"_s);
    // An empty field is caught in the form, which stays open for the next attempt.
    tap(form->btnCapNhat);
    dismissDialog(u"Thông tin không được bỏ trống. Vui lòng nhập thông tin."_s);
    const qint64 coins = player.coins();
    type(form->txtInput, u"Nguyễn Minh Anh"_s);
    press(Qt::Key_Return);
    wait(0ms);
    dismissDialog(u"Cập nhật thành công. \n Bạn nhận được 500.000 Bảo từ Nhiệm vụ."_s);
    EXPECT_FALSE(sees<UpdateFixMissionView>());
    EXPECT_EQ(player.coins(), coins + 500'000);
    EXPECT_TRUE(sees(u"Nguyễn Minh Anh"_s));
    // The client's own copy of the missions has to change along with the list.
    EXPECT_EQ(get<MyUserModel>()->fixMissionData->value(u"fullname"_s), u"Nguyễn Minh Anh"_s);
    wait(600ms);
    settle();
    shot(u"FixMission-reward"_s);

    form = update(6);
    // 1999 was no leap year, so the date has the right form but does not exist. The next one is
    // written with dashes and gets as far as the server, whose reason is then shown word for word.
    type(form->txtInput, u"29/02/1999"_s);
    tap(form->btnCapNhat);
    dismissDialog(u"Ngày tháng bạn nhập không khả dụng."_s);
    type(form->txtInput, u"07-05-1990"_s);
    sandbox.web.answer(u"fix-mission"_s,
                       QJsonObject{{u"status"_s, u"KO"_s}, {u"reason"_s, u"Ngày sinh đã được khoá"_s}});
    tap(form->btnCapNhat);
    wait(0ms);
    dismissDialog(u"Ngày sinh đã được khoá"_s);
    // A refusal closes the form too, and the list stays as it was.
    EXPECT_FALSE(sees<UpdateFixMissionView>());
    EXPECT_TRUE(sees(u"Cập nhật ngày sinh"_s));
}

TEST_F(MissionJourney, AListThatCannotBeReadShowsNoMissions) {
    sandbox.web.answer(u"fix-mission"_s, QJsonObject{{u"status"_s, u"KO"_s}, {u"reason"_s, u"Bảo trì"_s}});
    // Goes without openFixed(), which waits for items that do not come here.
    MissionPopup* popup = open();
    tap(popup->btnFix);
    popup->showFixMission();
    wait(0ms);
    EXPECT_TRUE(findAll<FixMissionItem>().empty());
    EXPECT_FALSE(get<MyUserModel>()->fixMissionData);
}

TEST_F(MissionJourney, ThePhoneIsProvedByACode) {
    platform.identity.offered = true;
    openFixed();
    UpdateFixMissionView* form = update(1);
    shot(u"UpdateFixMissionView-phone"_s);
    EXPECT_EQ(form->txtLocation->text(), u"+84"_s);
    // Too few digits: the number is turned down before a code is asked for.
    type(form->txtInput, u"0912345"_s);
    tap(form->btnCapNhat);
    dismissDialog(u"Số điện thoại bạn nhập không đúng. Vui lòng nhập lại"_s);
    type(form->txtInput, u"0912345678"_s);
    tap(form->btnCapNhat);
    waitUntil([this] { return sees<VerifyPhoneNumberPopup>(); });
    // The leading 0 gives way to the prefix from the location field.
    EXPECT_EQ(platform.identity.recipients.back(), u"+84912345678"_s);
    EXPECT_FALSE(form->btnCapNhat->isEnabled());
    // Enter obeys the disabled button.
    press(Qt::Key_Return);
    EXPECT_EQ(platform.identity.recipients.size(), 1u);

    auto* codePopup = find<VerifyPhoneNumberPopup>();
    settle();
    shot(u"VerifyPhoneNumberPopup"_s);
    type(codePopup->txtVerify, u"12"_s);
    tap(codePopup->btnVerify);
    // Two digits are not a code at all, so the popup complains about the form and stays. Six wrong
    // digits pass that check and fail only at the identity service.
    EXPECT_TRUE(sees(u"Vui lòng nhập đúng định dạng mã xác nhận!"_s));
    type(codePopup->txtVerify, u"999999"_s);
    tap(codePopup->btnVerify);
    // A wrong code opens a second popup while the first is still there, so the newer one has to be
    // taken from the end.
    waitUntil([this] { return findAll<VerifyPhoneNumberPopup>().size() == 2; });
    auto* again = findAll<VerifyPhoneNumberPopup>().back();
    EXPECT_EQ(again->marker, 1);
    get<VerifyPhoneCallbackSignal>()->dispatch();
    EXPECT_TRUE(sees(u"Sai mã xác nhận, vui lòng thử lại."_s));
    type(again->txtVerify, platform.identity.code);
    tap(again->btnVerify);
    wait(0ms);
    wait(0ms);
    dismissDialog(u"Bạn nhận được 1.000.000 Bảo"_s);
    EXPECT_FALSE(sees<VerifyPhoneNumberPopup>() || sees<UpdateFixMissionView>());
    // Copied on purpose: posts() returns a temporary vector, and a reference into it would dangle
    // after this line.
    const sandbox::WebRequest sent = posts().back();
    EXPECT_EQ(sent.json[u"value"].toString(), u"+84912345678"_s);
    EXPECT_EQ(sent.json[u"idToken"].toString(), u"identity-proof"_s);
    EXPECT_TRUE(sees(u"0912345678"_s));
}

TEST_F(MissionJourney, ACodeThatCannotBeSentLetsThePlayerTryAgain) {
    // The identity service is not switched on here as in the phone test, so the request for a code
    // fails.
    openFixed();
    UpdateFixMissionView* form = update(1);
    tap(form->rdNuocNgoai);
    // Choosing a foreign number clears the +84. The prefix typed next is joined to the number,
    // with a plus sign in front.
    EXPECT_TRUE(form->txtLocation->text().isEmpty());
    type(form->txtLocation, u"33"_s);
    type(form->txtInput, u"612345678"_s);
    tap(form->btnCapNhat);
    wait(0ms);
    EXPECT_EQ(platform.identity.recipients.back(), u"+33612345678"_s);
    EXPECT_FALSE(sees<VerifyPhoneNumberPopup>());
    // The button was disabled while the code was being asked for; left that way, the form would be
    // stuck.
    EXPECT_TRUE(form->btnCapNhat->isEnabled());
}

TEST_F(MissionJourney, TheEmailIsProvedByALinkAndPostedOnce) {
    platform.identity.offered = true;
    openFixed();
    UpdateFixMissionView* form = update(5);
    type(form->txtInput, u"minh anh@mail"_s);
    tap(form->btnCapNhat);
    EXPECT_TRUE(sees(u"* Email không đúng định dạng"_s));
    type(form->txtInput, u"minhanh@mail.vn"_s);
    tap(form->btnCapNhat);
    wait(0ms);
    dismissDialog(u"Liên kết xác thực sẽ được gửi tới Email: minhanh@mail.vn"_s);
    EXPECT_FALSE(sees<UpdateFixMissionView>());

    // The player opens the link from the mail.
    const qint64 coins = player.coins();
    // The equals sign after "task" arrives percent-encoded, and the link must still be read as
    // task 2.
    platform.identity.openedFromLink.dispatch(u"https://zelk.example/verify?task%3D2&oobCode=x"_s);
    wait(0ms);
    dismissDialog(u"Cập nhật Email thành công. \n Bạn nhận được 1.000.000 Bảo từ Nhiệm vụ."_s);
    EXPECT_FALSE(sees<MissionPopup>());
    EXPECT_EQ(posts().back().json[u"type"].toInt(), 5);
    // What is posted is the proof from the identity service, not the address the player typed.
    EXPECT_EQ(posts().back().json[u"value"].toString(), platform.identity.proof);
    EXPECT_EQ(player.coins(), coins + 1'000'000);

    // A link of the first task is for a user name, and proves no address.
    std::optional<QStringList> forName;
    Scope listener;
    get<FirebaseAuthSucceededSignal>()->add(&listener, [&](const QStringList& result, int task) {
        forName = result;
        EXPECT_EQ(task, 1);
    });
    platform.identity.openedFromLink.dispatch(u"https://zelk.example/verify?task=1&username=minh%20anh"_s);
    wait(0ms);
    // The name comes out decoded, with a space for its %20, followed by the proof. The count of
    // posts stays at one, as this task saves no mission.
    EXPECT_EQ(forName, (QStringList{u"minh anh"_s, platform.identity.proof.value()}));
    EXPECT_EQ(posts().size(), 1u);

    // A proof that comes while nobody is signed in is posted at the next login, and not again at a reload.
    get<LogoutSignal>()->dispatch();
    get<VerifyEmailSignal>()->dispatch(u"second-proof"_s);
    signIn();
    wait(0ms);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts().back().json[u"value"].toString(), u"second-proof"_s);
    get<ReconnectSignal>()->dispatch();
    waitUntilOnline();
    EXPECT_EQ(posts().size(), 2u);
}

TEST_F(MissionJourney, TheFacebookAccountIsLinkedWhenItComes) {
    openFixed();
    update(3);
    shot(u"UpdateFixMissionView-facebook"_s);
    // Stands in for the platform's reply with the account. Nothing is typed or confirmed in the
    // form: the id alone triggers the saving.
    get<VerifyFbCallbackSignal>()->dispatch(QJsonObject{{u"id"_s, u"fb-4711"_s}});
    wait(0ms);
    dismissDialog(u"Cập nhật thành công."_s);
    EXPECT_EQ(details()[u"facebook"_s].toString(), u"fb-4711"_s);
    EXPECT_TRUE(sees(u"Đã liên kết tài khoản Facebook"_s));
}

} // namespace
} // namespace zelk
