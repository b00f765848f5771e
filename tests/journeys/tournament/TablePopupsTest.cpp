/*
 * Plays a table's popups as a user would, by tapping and typing, and checks the outcome both on
 * the screen and in the sandbox that plays the server. The settings tests compare what the popup
 * sends with what the table then holds. The asking tests follow a request to play from both ends,
 * first as the spectator who asks, then as the player who accepts. The settings popup closes on
 * OK, so it is looked up again after it is reopened.
 */
#include "app/Main.h"
#include "board/view/popups/BoardSettingView.h"
#include "board/view/popups/ChatViews.h"
#include "board/view/popups/GamesResultView.h"
#include "board/view/popups/PeoplePopups.h"
#include "board/view/popups/TinhDiemView.h"
#include "board/view/popups/XinChoiView.h"
#include "components/Dialog.h"
#include "components/PlayerInfoView.h"
#include "room/model/SceneModel.h"
#include "room/view/shell/MenuView.h"
#include "sandbox/features/TableCustoms.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using sandbox::TableSettings;

// The item is a pointer to a member, so a caller can name a button before any menu exists; it is
// resolved on the MenuView that the first tap opened. The waits give the menu, then the popup,
// time to open before anything is looked up.
void openFromMenu(TableJourney& app, Child<SimpleButton> MenuView::*item) {
    app.tap(app.root()->btnMenu);
    app.wait(500ms);
    app.tap(app.find<MenuView>()->*item);
    app.wait(500ms);
}

// The list grows over the whole test, so a count of it includes the earlier requests with the same
// command.
std::vector<DataObject> sent(TableJourney& app, const QString& command) {
    return app.sandbox.game.wiretap.requests(command);
}

TEST(SettingsPopup, TheOwnerChangesEachSettingAndOnlyChangesAreSent) {
    TableJourney app({.settings = {.stake = 1000}});
    openFromMenu(app, &MenuView::btnSetting);
    BoardSettingView* popup = app.find<BoardSettingView>();
    app.shot(u"BoardSettingView"_s);
    EXPECT_EQ(popup->txtConstDvBao->text(), u"1000 Bảo"_s);
    EXPECT_EQ(popup->txtConsTimeUnit->text(), u"20 Giây"_s);

    // The slider counts seconds and the request milliseconds: 12 goes out as 12000. The object
    // holds `t` alone because nothing else was changed.
    popup->sldThoiGian->setValue(12);
    app.tap(popup->btnOk);
    ASSERT_EQ(sent(app, u"e"_s).size(), 1u);
    EXPECT_EQ(sent(app, u"e"_s).back(), (DataObject{{u"t"_s, 12000}}));
    EXPECT_EQ(app.table().settings().turnTime, 12s);
    EXPECT_FALSE(app.sees<BoardSettingView>());

    openFromMenu(app, &MenuView::btnSetting);
    popup = app.find<BoardSettingView>();
    EXPECT_EQ(popup->txtConsTimeUnit->text(), u"12 Giây"_s);
    // The slider's value is an index into the zone's stakes, not an amount, so its maximum picks
    // the last stake it can reach. The check against 1000 below proves that the stake really
    // moved.
    popup->sldTienCuoc->setValue(popup->sldTienCuoc->maximum());
    const int highest = app.sandbox.zones[1].stakes[static_cast<int>(popup->sldTienCuoc->maximum())];
    popup->cbTaiZelk->setSelectedIndex(2);
    app.tap(popup->swChuyenQuan);
    popup->cbGameMode->setSelectedIndex(2);
    app.tap(popup->swNuoiGa);
    app.tap(popup->swPassWorkType);
    app.type(popup->txtPass, u"2468"_s);
    app.tap(popup->btnOk);
    const TableSettings& now = app.table().settings();
    EXPECT_EQ(now.stake, highest);
    EXPECT_GT(highest, 1000);
    EXPECT_EQ(now.remeld, sandbox::Remeld::EachPays);
    EXPECT_FALSE(now.cardPassing);
    EXPECT_EQ(now.mode, TableSettings::Mode::KeepScores);
    EXPECT_TRUE(now.kitty);
    EXPECT_EQ(now.password, u"2468"_s);

    // The lock shows as stars, which are never sent back; switching it off unlocks.
    openFromMenu(app, &MenuView::btnSetting);
    popup = app.find<BoardSettingView>();
    EXPECT_EQ(popup->txtPass->text(), u"****"_s);
    app.tap(popup->btnOk);
    // The two requests are the turn time and the whole batch of changes after it, which went out
    // as one; this OK added none.
    EXPECT_EQ(sent(app, u"e"_s).size(), 2u);
    openFromMenu(app, &MenuView::btnSetting);
    app.tap(app.find<BoardSettingView>()->swPassWorkType);
    app.tap(app.find<BoardSettingView>()->btnOk);
    // Unlocking is sent as a `d` without text. Leaving the key out would not do, since a missing
    // key stands for a setting that was not changed.
    EXPECT_EQ(sent(app, u"e"_s).back(), (DataObject{{u"d"_s, QString()}}));
    EXPECT_TRUE(app.table().settings().password.isEmpty());
}

TEST(SettingsPopup, AGuestMayLookButNotChange) {
    // The guest is at the table before the player enters, so the player is not its owner.
    TableJourney app({.guests = 1, .entersFirst = false});
    app.enter();
    openFromMenu(app, &MenuView::btnSetting);
    BoardSettingView* popup = app.find<BoardSettingView>();
    EXPECT_FALSE(popup->sldThoiGian->isEnabled() || popup->swNuoiGa->isEnabled() || popup->cbGameMode->isEnabled());
    app.tap(popup->btnOk);
    app.expectDialog(u"Không thể cài đặt bàn khi đang chơi hoặc bạn không phải chủ bàn."_s);
    EXPECT_TRUE(sent(app, u"e"_s).empty());
}

TEST(AskToPlay, ASpectatorAsksAndAPlayerLetsHimIn) {
    // Although a guest has just left, the player comes in as a spectator: the seat at index 0
    // shows someone else, and the bar offers the button for asking.
    TableJourney app({.guests = 3, .entersFirst = false, .settings = {.mode = TableSettings::Mode::AskToPlay}});
    app.guests[2].leave();
    app.enter();
    const TinhDiemView* bar = app.boardView()->tinhDiemView;
    ASSERT_TRUE(bar->isShowing());
    EXPECT_FALSE(bar->txtNumber->isShowing());
    EXPECT_FALSE(app.seat(0)->p->u->isMe);
    app.shot(u"TinhDiemView-spectator"_s);
    // The button goes dead at once, so a second tap cannot ask again, and the table keeps the
    // request under the asker's uid.
    app.tap(bar->btnReqPlay);
    EXPECT_FALSE(bar->btnReqPlay->isEnabled());
    EXPECT_EQ(app.sandbox.feature<sandbox::TableCustoms>().requests(app.table()), IntList{app.player.uid});

    // Lan, at the table, sees the request and accepts it.
    const auto asked = app.guests[0].received(u"rp"_s);
    ASSERT_EQ(asked.size(), 1u);
    app.guests[0].request(u"ap"_s, {{u"u"_s, app.player.uid}});
    app.wait(1s);
    // Once accepted, the same bar changes its role: the former spectator may now accept others.
    EXPECT_TRUE(app.boardView()->injector()->get<BoardModel>()->isPlayer());
    EXPECT_TRUE(bar->btnAccept->isShowing());
}

TEST(AskToPlay, APlayerSeesTheRequestsAndAcceptsOne) {
    TableJourney app({.guests = 1, .settings = {.mode = TableSettings::Mode::AskToPlay}});
    const TinhDiemView* bar = app.boardView()->tinhDiemView;
    EXPECT_FALSE(bar->btnAccept->isEnabled());
    EXPECT_FALSE(bar->radius->isShowing());

    sandbox::ScriptedUser& hung = app.addGuest(u"Hùng"_s);
    sandbox::ScriptedUser& mai = app.addGuest(u"Mai"_s);
    hung.request(u"rp"_s);
    mai.request(u"rp"_s);
    // Hùng's second request adds nothing: three requests from two people show as 2, and the list
    // below holds two entries.
    hung.request(u"rp"_s);
    app.wait(0ms);
    EXPECT_EQ(bar->txtReqNum->text(), u"2"_s);

    app.tap(bar->btnAccept);
    XinChoiView* list = app.find<XinChoiView>();
    EXPECT_EQ(app.findAll<PlayerInfoView>(list).size(), 2u);
    app.shot(u"XinChoiView"_s);
    app.tap(u"Mai"_s);
    // The three are the player, the guest who was already seated and Mai. Hùng's request stays
    // open, so the counter falls from 2 to 1 and not to 0.
    EXPECT_EQ(app.table().players().size(), 3u);
    EXPECT_EQ(bar->txtReqNum->text(), u"1"_s);
    app.tap(list->btnClose);
    EXPECT_FALSE(app.sees<XinChoiView>());

    // The requests were told in the chat, which counted them while it was shut.
    EXPECT_TRUE(app.boardView()->btnChat->chatCounterTF->isShowing());
    // Opening the chat also clears its counter, which is why the counter is checked on both sides
    // of this tap.
    app.tap(app.boardView()->btnChat->btnChat);
    EXPECT_TRUE(app.sees(u"Hùng xin chơi"_s));
    EXPECT_FALSE(app.boardView()->btnChat->chatCounterTF->isShowing());
    app.shot(u"ChatView-requests"_s);
}

} // namespace
} // namespace zelk
