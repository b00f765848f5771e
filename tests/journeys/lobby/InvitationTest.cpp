/*
 * Pushes table invitations into a running app and checks the popup, the join and the switch for
 * further invitations. One test lets a sandbox bot invite, so the table is real and the player
 * ends up at it. The others build the message with invitation(), which allows places that do not
 * exist and invitations that arrive together.
 */
#include "framework/Consts.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/view/invitation/InvitedView.h"
#include "sandbox/features/Invitations.h"
#include "support/Journey.h"

namespace zelk {
namespace {

/// An invitation as the server words it: zone, room, table, the inviter, the table's stake, kitty and rules.
DataObject invitation(int zone, int room, int table, const QString& inviter, qint64 kitty = -1) {
    // The 2.500.000 appears in brackets behind the inviter's name, and 5000 is the stake. A kitty
    // of -1 reads as a table without one.
    return {{u"v"_s,
             DataArray{Byte(zone), Byte(room), Byte(table), inviter, qint64(2'500'000), 5000, kitty, Byte(2), true}}};
}

TEST(Invitation, ABotsInvitationTakesThePlayerToItsTable) {
    Journey app;
    const sandbox::Table* table = app.sandbox.feature<sandbox::Invitations>().inviteFromBot(app.player);
    ASSERT_TRUE(table);
    app.wait(0ms);
    const InvitedView* popup = app.find<InvitedView>();
    app.shot(u"InvitedView"_s);
    // Tables are numbered from 0 in the message and from 1 on screen.
    EXPECT_TRUE(app.sees(u"Bàn %1"_s.arg(table->place().table + 1)));
    EXPECT_TRUE(app.sees(u"mời bạn vào"_s));
    EXPECT_FALSE(popup->declineAll->isSelected());

    app.tap(u"Vào bàn"_s);
    app.waitUntil([&] { return app.scene().inBoard(); });
    EXPECT_EQ(app.sandbox.tables.of(app.player), table);
    // A join request without this flag counts as false here, so the check fails unless it was
    // really sent.
    EXPECT_TRUE(app.sandbox.game.wiretap.requests(u"j"_s).back().get<bool>(u"i"_s).value_or(false));
    EXPECT_TRUE(app.get<MyUserModel>()->invitableOn);
}

TEST(Invitation, TheTextNamesTheTableAndItsRulesAndShowsTheNameAsWritten) {
    Journey app;
    app.push(u"i"_s, invitation(1, 2, 4, u"<b>Tý</b> & Tèo"_s));
    const InvitedView* popup = app.find<InvitedView>();
    const QString room = Consts::zone(1).rooms[2];
    // The name holds tags and an ampersand and must come out letter for letter. Table 4 reads as
    // Bàn 5.
    EXPECT_EQ(popup->inviteMsg->text(), u"<b>Tý</b> & Tèo (2.500.000 Bảo)\n mời bạn vào: %1/Bàn 5.\nCược: 5.000, "
                                        u"không nuôi gà.\nChơi tái zelk ù đền chồng.\nChuyển quân khi ăn."_s.arg(room));
    app.tap(popup->btnClose);
    app.push(u"i"_s, invitation(1, 0, 0, u"Lan"_s, 120'000));
    EXPECT_TRUE(app.sees(u"Gà: 120.000"_s));
}

TEST(Invitation, ATickedBoxDeclinesTheRestWhateverClosesAndAnUntickedOneChangesNothing) {
    Journey app;
    app.push(u"i"_s, invitation(1, 0, 1, u"Lan"_s));
    app.push(u"i"_s, invitation(1, 0, 2, u"Huệ"_s));
    ASSERT_EQ(app.findAll<InvitedView>().size(), 2u);
    app.tap(app.find<InvitedView>()->declineAll);
    // Closing alone has to store the ticked box; the player does not press the join button.
    app.tap(app.find<InvitedView>()->btnClose);
    EXPECT_FALSE(app.get<MyUserModel>()->invitableOn);
    // The other one, left unticked, does not turn them on again.
    app.tap(app.find<InvitedView>()->btnClose);
    EXPECT_FALSE(app.get<MyUserModel>()->invitableOn);
    EXPECT_FALSE(app.scene().isJoining());

    app.push(u"i"_s, invitation(1, 0, 3, u"Mai"_s));
    EXPECT_FALSE(app.sees<InvitedView>());
}

TEST(Invitation, DecliningTheRestStillJoinsThisTable) {
    Journey app;
    app.push(u"i"_s, invitation(1, 0, 3, u"Mai"_s));
    app.tap(app.find<InvitedView>()->declineAll);
    app.tap(u"Vào bàn"_s);
    app.waitUntil([&] { return app.scene().inBoard(); });
    EXPECT_FALSE(app.get<MyUserModel>()->invitableOn);
}

TEST(Invitation, OneForAPlaceThatTheZonesLackOrThatComesAtABadTimeIsDropped) {
    Journey app;
    // Each one has a single number out of range, the zone, the room or the table, so each bound is
    // tested by itself.
    for (const DataObject& bad :
         {invitation(9, 0, 0, u"A"_s), invitation(1, 40, 0, u"B"_s), invitation(1, 0, 90, u"C"_s)})
        app.push(u"i"_s, bad);
    EXPECT_FALSE(app.sees<InvitedView>());

    // With its request dropped the join gets no answer and stays pending while the invitation,
    // valid in itself, arrives.
    app.sandbox.game.wiretap.dropNextRequest(u"j"_s);
    app.scene().joinRoom(1, 0);
    app.push(u"i"_s, invitation(1, 0, 0, u"D"_s));
    EXPECT_FALSE(app.sees<InvitedView>()) << "while a join is pending";
}

} // namespace
} // namespace zelk
