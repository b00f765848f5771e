/*
 * Covers what surrounds the hand: seats, chat bubbles, avatars, dealing, watching, and leaving or
 * rejoining in the middle of something. Guests act through the sandbox, and some tests push raw
 * messages or set room variables to reach states that ordinary play gives no hold on. Many checks
 * count views, since a second hand or action bar would mean that an earlier one was not removed.
 * Waits are chosen to stop inside an animation or just past its end, so changing one can move a
 * test out of the moment it is about.
 */
#include "board/card/QZBackCard.h"
#include "board/card/SmallCard.h"
#include "board/model/ViewPos.h"
#include "board/view/CardGivingView.h"
#include "board/view/MyCardsView.h"
#include "board/view/NocView.h"
#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "chat/EmoticonClip.h"
#include "components/Dialog.h"
#include "platform/input/InputRouter.h"
#include "room/model/SceneModel.h"
#include "room/model/ViewedUser.h"
#include "room/view/profile/UserDetailView.h"
#include "sandbox/game/Strategy.h"
#include "support/CardText.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using namespace test;
using sandbox::ActType;

TEST(Seats, FollowThePlayersAndOnlyTheOwnerMayDeal) {
    TableJourney app({.guests = 0});
    const BoardView* table = app.boardView();
    EXPECT_FALSE(table->btnStart->isShowing() || app.sees<TimeCounterView>());
    EXPECT_TRUE(app.sees(u"Cột Cờ - Bàn 1"_s));

    app.addGuest(u"Lan"_s);
    EXPECT_TRUE(table->btnStart->isShowing());
    // Seats are spread by the number of players: a single guest sits at position 2, while with two
    // guests the first moves to 1 and the invite button takes the free position 3.
    EXPECT_EQ(app.seat(1)->avatar->position(), ViewPos::AVATAR_POS(2));
    app.addGuest(u"Nguyễn Hoàng Phương Thảo"_s);
    EXPECT_EQ(app.seat(1)->avatar->position(), ViewPos::AVATAR_POS(1));
    EXPECT_EQ(table->btnInvite->position(), ViewPos::BTN_POS(3));

    app.guests[0].leave();
    app.wait(0ms);
    EXPECT_FALSE(app.sees(u"Lan"_s));
    app.tap(app.seat(1)->avatar->ldrPicture);
    // The guest who left keeps index 0 in guests, so the one now shown at seat 1 is guests[1].
    EXPECT_EQ(app.get<ViewedUser>()->uid, QString::number(app.guests[1].account.uid));
    app.waitUntil([&] { return app.sees<UserDetailView>(); });
    app.press(Qt::Key_Escape);

    app.leave();
    app.enter();
    EXPECT_FALSE(app.boardView()->btnStart->isShowing());
}

TEST(Seats, TheOwnerWhoLetsTheCountdownRunOutIsSentAway) {
    TableJourney app;
    app.wait(6s);
    app.hover(app.find<TimeCounterView>());
    app.wait(500ms);
    EXPECT_TRUE(app.sees(u"90 giây nữa không chia bài sẽ bị kick!"_s));
    // The tooltip has just promised 90 s, so the countdown must be over when this wait ends.
    app.wait(90s);
    app.expectDialog(u"Bạn bị kick khỏi bàn vì không chia bài"_s);
    EXPECT_FALSE(app.sees<BoardView>());
}

TEST(Seats, ABubbleBelongsToWhoeverReallySpoke) {
    TableJourney app({.window = {1920, 1080}, .guests = 3});
    // Lan, at seat 1, puts Hùng's name before her text. The bubble has to follow the sending
    // account and not the name in the message.
    app.guests[0].say(u"Hùng:tôi là Hùng đây"_s);
    app.wait(1s);
    EXPECT_TRUE(app.seat(1)->bubbleChat->isShowing());
    EXPECT_FALSE(app.seat(2)->bubbleChat->isShowing());

    app.guests[1].say(u"Hùng:Chia bài đi chủ bàn ơi, mọi người đợi lâu quá rồi :D"_s);
    app.guests[2].say(u"Mai:ừ"_s);
    app.wait(1s);
    EXPECT_EQ(app.findAll<EmoticonClip>(app.seat(2)).size(), 1u);
    app.shot(u"BoardView-bubbles"_s);
    app.wait(5s);
    EXPECT_FALSE(app.sees<BubbleChatView>());
}

TEST(Seats, ANewPlayerAtAScoredTableIsAskedAboutAndTheQuestionClosesWithTheTable) {
    TableJourney app;
    // The scores name my uid alone, which makes the guest a newcomer to a table already being
    // scored. That is what raises the question when the owner wants to deal.
    const DataObject scores{{u"u"_s, IntList{app.player.uid}}, {u"s"_s, IntList{7}}};
    app.sandbox.game.setVariables(app.table().room(), {{u"m"_s, 2}, {u"n"_s, 1}, {u"s"_s, scores}});
    app.wait(0ms);
    EXPECT_EQ(app.seat(0)->avatar->score->text(), u"7"_s);
    EXPECT_TRUE(app.seat(1)->avatar->score->isShowing());

    app.tap(app.boardView()->btnStart);
    app.expectDialog(u"Bàn chơi có người mới vào."_s);
    app.scene().goEntrance();
    app.waitUntil([&] { return !app.sees<BoardView>(); });
    EXPECT_FALSE(app.sees<Dialog>());
}

TEST(Seats, AChangedAvatarIsFetchedAgainAndOutlastsTheGame) {
    TableJourney app;
    sandbox::Account& lan = app.guests[0].account;
    // Compared as QImage, whose operators look at the pixels and not at object identity.
    const auto shown = [&] { return app.seat(1)->avatar->ldrPicture->picture().toImage(); };
    const QImage before = shown();
    lan.portrait = u"bot_3"_s;
    app.get<AvatarChangeSignal>()->dispatch(lan.uid, 1);
    app.wait(0ms);
    const QImage after = shown();
    EXPECT_NE(after, before);

    // No signal follows this change. If the message below fetched or reset the picture, it would
    // differ from the one kept in after.
    lan.portrait = u"bot_5"_s;
    app.push(u"o"_s);
    EXPECT_EQ(shown(), after);
}

TEST(Watching, ShowsTheGameSoFarAndAfterwardsWhatWasHidden) {
    TableJourney app({.guests = 3, .entersFirst = false});
    app.stack({"4s 5s 6s 9c 9d 9h Jh Qh 2c 3d", "", "10s 10d"}, "Ks Ac Kh");
    app.table().dealer().deal();
    app.wait(sandbox::Dealer::DEAL_TIME);
    app.play({.type = ActType::Discard, .player = 0, .card = card("3d").v});
    app.drawAndDiscard(1);

    app.enter();
    EXPECT_TRUE(app.showsTheDealersCards());
    EXPECT_FALSE(app.sees<MyCardsView>() || app.sees<OnBoardActionsView>() || app.sees<CardGivingView>());
    EXPECT_EQ(app.findAll<Clock>(), std::vector<Clock*>{app.seat(2)->avatar->clock});
    // A player who leaves during the game keeps the seat, which now shows a status.
    app.guests[1].leave();
    app.wait(9s);
    EXPECT_TRUE(app.seat(1)->avatar->status->isShowing());
    app.shot(u"BoardView-watching"_s);

    app.drawAndDiscard(2);
    app.play({.type = ActType::Draw, .player = 0});
    app.play(sandbox::botMove(app.game()));
    EXPECT_TRUE(app.seat(0)->avatar->mcOnU->isShowing());
    app.waitUntil([&] { return app.sees<SumUpView>(); });
    EXPECT_EQ(app.find<SumUpView>()->imgTitle->picture(), Picture(ImgResource::TITLE_TONGKET));

    app.tap(app.find<SumUpView>()->btnClose);
    EXPECT_EQ(app.findAll<SmallCard>(app.seat(2)).size(), 9u);
    // Player 2 was dealt 10s and 10d, so this text proves that the real cards are revealed.
    EXPECT_TRUE(app.texts(app.seat(2)->cardsHolder).contains(u"10"_s));
    auto* stock = app.find<NocView>();
    app.hover(stock->btnXemNoc);
    app.wait(1s);
    EXPECT_EQ(std::ssize(app.findAll<SmallCard>(stock)), app.game().drawsLeft());
    app.shot(u"BoardView-revealed"_s);
    app.hover(app.seat(0)->avatar);
    EXPECT_TRUE(app.findAll<SmallCard>(stock).empty());
}

TEST(Rejoining, AtAnyMomentOfTheDealGivesOneLiveHand) {
    // The moments lie at different stages of the deal. Discarding the stacked Ks afterwards shows
    // that the single hand on screen is really connected to the game.
    for (const Millis moment : {1000ms, 5200ms, 7000ms}) {
        TableJourney app;
        app.stack({"Ks"});
        app.tap(app.boardView()->btnStart);
        app.wait(moment);
        app.leave();
        app.enter();
        app.waitForStart();
        app.wait(500ms);

        ASSERT_EQ(app.findAll<MyCardsView>().size(), 1u);
        app.drop(app.cardView("Ks"));
        EXPECT_EQ(app.game().player(0).pile, values("Ks"));
    }
}

TEST(Dealing, CutShortByTheStartShowsOneHandAndAbortedShowsNone) {
    TableJourney app;
    const DataObject deal{{u"a"_s, Byte(0)}, {u"p"_s, ByteList{4, 9, 14, 19, 24, 29, 34, 39, 44, 49}}};
    app.push(u"l"_s, deal);
    app.wait(1s);
    ASSERT_TRUE(app.sees<CardGivingView>());
    // The game loses its second player while cards are still flying, so the deal ends without ever
    // giving out a hand.
    app.guests[0].leave();
    app.wait(6s);
    EXPECT_FALSE(app.sees<CardGivingView>() || app.sees<MyCardsView>());

    app.addGuest(u"Mai"_s);
    app.push(u"l"_s, deal);
    app.wait(1s);
    // The start arrives 1 s into the deal and must show the hand at once. The later count catches
    // a second hand made when the interrupted animation would have ended.
    app.push(u"a"_s);
    EXPECT_TRUE(app.sees<MyCardsView>());
    app.wait(6s);
    EXPECT_EQ(app.findAll<MyCardsView>().size(), 1u);
}

TEST(Dealing, GrowsEveryCardToTheSizeOfAHandCardOnItsWayToAnySeat) {
    for (const QSize window : {QSize(960, 620), QSize(1920, 1080)}) {
        TableJourney app({.window = window, .guests = 3});
        app.tap(app.boardView()->btnStart);
        app.waitUntil([&] { return app.sees<CardGivingView>(); });
        CardGivingView* deal = app.find<CardGivingView>();
        const auto handSized = [&] {
            return std::ranges::count_if(app.findAll<QZBackCard>(deal), [&](const QZBackCard* card) {
                const QSizeF size = card->boundsIn(deal).size();
                return std::abs(size.width() - CardView::OnHandW) < 0.01 &&
                       std::abs(size.height() - CardView::OnHandH) < 0.01;
            });
        };
        app.wait(1s);
        app.shot(u"CardGivingView-%1"_s.arg(window.width()));
        // The last card sets off 0.55 s after the first and grows for 1.5 s; all of them gather a little earlier.
        app.wait(1100ms);
        // The two waits add up to 2.1 s, just past the 2.05 s (0.55 + 1.5) at which the last card
        // is full-grown; 36 cards are nine for each of four seats.
        EXPECT_EQ(handSized(), 4 * 9) << window.width();
        app.shot(u"CardGivingView-gathering-%1"_s.arg(window.width()));
    }
}

TEST(Dealing, ThatNeverCameLeavesNothingForTheClockToPlay) {
    TableJourney app;
    // The game is started twice without a deal before it. The action bar must not double, and the
    // clock has no card to send.
    app.push(u"a"_s);
    app.push(u"a"_s);
    EXPECT_EQ(app.findAll<OnBoardActionsView>().size(), 1u);
    app.wait(30s);
    EXPECT_TRUE(app.sandbox.game.wiretap.requests(u"p"_s).empty());
}

TEST(Leaving, WithCardsInTheAirOrUnderThePointerLeavesNothingBehind) {
    TableJourney app;
    // Taken at the table, before the cards are dealt; after leaving with a card held, the stage
    // must be back to this count, even though the pointer is released later.
    const int stageChildren = app.stage().numChildren();
    app.stack({"", "Ks"}, "", 1);
    app.deal();
    app.play({.type = ActType::Discard, .player = 1, .card = card("Ks").v});

    app.stage().input().pointerDown(*app.reach(app.cardView("Ks")));
    app.scene().goEntrance();
    app.waitUntil([&] { return !app.sees<BoardView>(); });
    app.stage().input().pointerUp({480, 500});
    EXPECT_EQ(app.stage().numChildren(), stageChildren);

    app.enter();
    app.tap(app.bar()->btnDraw);
    app.wait(200ms);
    app.leave();
    app.wait(30s);
    EXPECT_FALSE(app.sees<CardView>());
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"p"_s).size(), 1u);
}

} // namespace
} // namespace zelk
