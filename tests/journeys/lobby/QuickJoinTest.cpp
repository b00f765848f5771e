/*
 * Checks the filter popup for finding a table: which stakes and choices it offers, what it sends,
 * and how each answer ends. The usual path opens the popup from a room, sets sliders and lists,
 * taps the search button and reads the request from the sandbox's wiretap. Where an answer has to
 * be controlled, the test drops the request first and pushes the reply itself. The stakes on offer
 * follow the player's coins, so these are set before the popup opens.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "platform/injection/MediatorMap.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/view/quickjoin/QuickJoinSettingView.h"
#include "room/view/room/RoomView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

// Goes into a room first, since the search button belongs to the room view. The returned popup is
// valid only until it closes.
QuickJoinSettingView* openSearch(Journey& app) {
    app.goToRoom(1, 0);
    app.tap(app.find<RoomView>()->btnSearchRoom);
    return app.find<QuickJoinSettingView>();
}

// The list has to be opened first, because the item is then found by its text on the screen.
void choose(Journey& app, ComboBox* combo, const QString& item) {
    app.tap(combo);
    app.tap(item);
}

/// Drags a slider's thumb to the far end of its track.
void slideToEnd(Journey& app, CustomSlider* slider, bool right) {
    // The drag works in screen coordinates, so the track is mapped through the slider's global
    // transform. Aiming 20 beyond its edge makes sure that the thumb reaches the last step.
    const QRectF track = slider->globalTransform().mapRect(QRectF(0, 0, slider->width(), slider->height()));
    app.drag(slider->thumb, QPointF(right ? track.right() + 20 : track.left() - 20, track.center().y()));
}

TEST(QuickJoin, AFilteredSearchSeatsThePlayerAtAMatchingTable) {
    Journey app({.player = {.name = u"Minh Anh"_s, .password = u"hoa sen"_s, .coins = 500'000}});
    QuickJoinSettingView* popup = openSearch(app);
    // 500,000 coins allow stakes up to 25,000, rounded down to 20,000: index 7 of the zone's list.
    EXPECT_EQ(popup->sldMaxStake->maximum(), 7);
    EXPECT_EQ(popup->lblCoinUnit->text(), u"1000 Bảo"_s);
    EXPECT_EQ(popup->cbTaiZelk->length(), 3) << "zone 1 has no re-meld where everybody pays";
    slideToEnd(app, popup->sldMaxStake, true);
    EXPECT_EQ(popup->lblCoinUnit2->text(), u"20k Bảo"_s);
    choose(app, popup->cbHasGa, u"Chơi nuôi gà"_s);
    choose(app, popup->cbTaiZelk, u"Không chơi tái zelk"_s);
    app.shot(u"QuickJoinSettingView"_s);

    app.tap(u"Tìm bàn"_s);
    app.waitUntil([&] { return app.scene().inBoard(); });
    EXPECT_FALSE(app.sees<QuickJoinSettingView>());
    // The request carries stakes in coins, not slider positions: 1000 from the untouched lower
    // slider and 20,000 from the dragged upper one. Both lists add a field because something was
    // chosen in them.
    const DataObject sent = app.sandbox.game.wiretap.requests(u"q"_s).back();
    EXPECT_EQ(sent.get<int>(u"i"_s), 1000);
    EXPECT_EQ(sent.get<int>(u"a"_s), 20'000);
    EXPECT_EQ(sent.get<bool>(u"g"_s), true);
    EXPECT_EQ(sent.get<Byte>(u"u"_s), Byte(0));
    // The table is read from the sandbox's side, to prove that the player sits within the range
    // asked for.
    const auto& settings = app.sandbox.tables.of(app.player)->settings();
    EXPECT_TRUE(settings.stake >= 1000 && settings.stake <= 20'000);
}

TEST(QuickJoin, NoMatchingTableIsReportedAndTheLobbyStays) {
    Journey app;
    openSearch(app);
    // Keeps the sandbox from answering, so that the joining state can be seen before the reply is
    // pushed by hand.
    app.sandbox.game.wiretap.dropNextRequest(u"q"_s);
    app.tap(u"Tìm bàn"_s);
    EXPECT_TRUE(app.scene().isJoining());
    const DataObject sent = app.sandbox.game.wiretap.requests(u"q"_s).back();
    EXPECT_FALSE(sent.contains(u"g"_s) || sent.contains(u"u"_s)) << "'Bất kỳ' filters nothing";
    // An empty reply means that no table matched. It must end the joining state, or the lobby
    // would keep waiting.
    app.push(u"q"_s);
    app.dismissDialog(u"Không tìm thấy bàn theo yêu cầu của bạn."_s);
    EXPECT_FALSE(app.scene().isJoining());
    EXPECT_TRUE(app.scene().inRoom());
}

TEST(QuickJoin, TheStakesFollowTheCoinsAndAWrongRangeSendsNothing) {
    Journey app;
    QuickJoinSettingView* popup = openSearch(app);
    app.tap(popup->btnClose);
    struct Case {
        qint64 coins;
        int highestIndex;
        const char16_t* highest;
    };
    // The cap is a twentieth of the coins, rounded down to its step: 1,500 becomes 1,000, and 500 lies below the list.
    for (const Case& c : {Case{500'000, 7, u"20k Bảo"}, Case{30'000, 0, u"1000 Bảo"}, Case{10'000, 0, u"1000 Bảo"}}) {
        // The coins change while the popup is closed, and each round opens a new one that works
        // out its range from them.
        app.get<MyUserModel>()->gVO.coin = c.coins;
        app.tap(app.find<RoomView>()->btnSearchRoom);
        popup = app.find<QuickJoinSettingView>();
        EXPECT_EQ(popup->sldMaxStake->maximum(), c.highestIndex) << c.coins;
        // With a highest index of 0 the slider has a single step, so the drag must leave it at
        // 1000.
        slideToEnd(app, popup->sldMaxStake, true);
        EXPECT_EQ(popup->lblCoinUnit2->text(), QString::fromUtf16(c.highest)) << c.coins;
        app.tap(popup->btnClose);
    }

    app.get<MyUserModel>()->gVO.coin = 500'000;
    app.tap(app.find<RoomView>()->btnSearchRoom);
    popup = app.find<QuickJoinSettingView>();
    // Only the lower slider moves. At its right end it passes the upper one, and the popup has to
    // refuse the search before anything is sent.
    slideToEnd(app, popup->sldMinStake, true);
    app.tap(u"Tìm bàn"_s);
    app.dismissDialog(u"[Cược nhỏ nhất] không được lớn hơn [Cược lớn nhất]"_s);
    EXPECT_TRUE(app.sees<QuickJoinSettingView>());
    EXPECT_TRUE(app.sandbox.game.wiretap.requests(u"q"_s).empty());
}

TEST(QuickJoin, AZoneWithoutStakesAsksForAValue) {
    Journey app;
    // Zones count from 0, so the number of normal zones is the first index after them. The test
    // needs that zone to have no stakes.
    ASSERT_TRUE(Consts::stakes(Consts::NORMAL_ZONES_COUNT).isEmpty());
    app.get<IQZModal>()->show(make<QuickJoinSettingView>(Consts::NORMAL_ZONES_COUNT), app.get<MediatorMap>());
    app.wait(0ms);
    EXPECT_EQ(app.find<QuickJoinSettingView>()->cbTaiZelk->length(), 4) << "from zone 3 on";
    app.tap(u"Tìm bàn"_s);
    app.dismissDialog(u"Vui lòng chọn giá trị"_s);
    EXPECT_TRUE(app.sandbox.game.wiretap.requests(u"q"_s).empty());
}

TEST(QuickJoin, NothingToResumeOpensTheFilterForThePendingZone) {
    Journey app;
    // The dropped request leaves the check pending, and the pushed reply then says that there is
    // nothing to resume. The popup must open for the zone given to checkJoin(), here 2.
    app.sandbox.game.wiretap.dropNextRequest(u"r"_s);
    app.scene().checkJoin(CheckJoinVO(2));
    app.push(u"e"_s);
    EXPECT_FALSE(app.scene().isJoining());
    EXPECT_EQ(app.find<QuickJoinSettingView>()->zone, 2);
    EXPECT_EQ(app.find<QuickJoinSettingView>()->cbTaiZelk->length(), 3);

    app.tap(app.find<QuickJoinSettingView>()->btnClose);
    // The same reply with only 10 coins leads to a dialog about the minimum, and no popup opens.
    app.get<MyUserModel>()->gVO.coin = 10;
    app.sandbox.game.wiretap.dropNextRequest(u"r"_s);
    app.scene().checkJoin(CheckJoinVO(2));
    app.push(u"e"_s);
    app.dismissDialog(u"Bạn phải có ít nhất"_s);
    EXPECT_FALSE(app.sees<QuickJoinSettingView>());
}

} // namespace
} // namespace zelk
