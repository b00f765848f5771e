/*
 * Drives the player's own hand with the pointer: lifting, reordering, drawing, discarding and
 * being cut off by the clock. The dealer is stacked with known cards, so the order on screen can
 * be compared as text, and card positions are compared with what HandFan computes for a slot.
 * Other players act through play or drawAndDiscard, and letCardsLand or a wait must follow a move
 * before its cards are at rest. Requests under the key "p" show which moves were sent to the
 * server.
 */
#include "board/model/PlayModel.h"
#include "board/view/HandFan.h"
#include "board/view/MyCardsView.h"
#include "platform/input/InputRouter.h"
#include "support/CardText.h"
#include "support/TableJourney.h"

#include <QLineF>

namespace zelk {
namespace {

using namespace test;
using sandbox::ActType;

// Deliberately unsorted, so that a test can tell a hand left as dealt from a sorted one. With
// hasHelp off the dealt order stays.
constexpr const char* MY_TEN = "Kh 5s 9c 6s 2d Jc 7s Qd 4h 9d";
constexpr const char* MY_NINE = "Kh 5s 9c 6s 2d Jc Qd 4h 9d";

/// Drags a card of the hand sideways, by its index, to a little beyond the left edge of another.
void moveOnto(TableJourney& app, const char* moved, const char* place) {
    const QPointF from = app.cardView(moved)->localToGlobal({20, 30});
    // The card takes the slot of the one it is dragged onto. Moving right it therefore ends up
    // behind it (Kh onto 6s gives 6s Kh), moving left in front of it (9d onto 6s gives 9d 6s). The
    // height stays the same, so nothing is thrown away.
    app.drag(from, from + QPointF(app.cardView(place)->x() - app.cardView(moved)->x() + 10, 0));
}

std::string lifted(TableJourney& app) {
    return text(app.use<PlayModel>().liftedCard);
}

TEST(Hand, ATapLiftsOneCardAtATimeWhereverItLiesInTheFan) {
    TableJourney app({.window = {1920, 1080}, .hasHelp = false});
    app.stack({MY_NINE}, "", 1);
    app.deal();

    // Of nine cards the middle one rests on the boundary of its slot.
    for (const rules::QZCard each : cards(MY_NINE)) {
        const double restingY = app.cardView(each.v)->y();
        const QPointF index = app.cardView(each.v)->localToGlobal({20, 30});
        // A slip of 8 still counts as a tap: the card settles exactly 20 above its resting place
        // instead of following the pointer.
        app.drag(index, index + QPointF(0, -8));
        EXPECT_EQ(lifted(app), text(each));
        EXPECT_DOUBLE_EQ(app.cardView(each.v)->y(), restingY - 20);
    }
    // The loop ended with the 9d lifted, so this second tap puts it down again.
    app.lift("9d");
    EXPECT_EQ(lifted(app), "");
    EXPECT_EQ(app.handOnScreen(), MY_NINE);

    // Out of turn a card cannot be thrown away.
    app.drop(app.cardView("Kh"));
    EXPECT_EQ(app.cardView("Kh")->position(), HandFan::cardPosition(0, 9, false));
    EXPECT_TRUE(app.sandbox.game.wiretap.requests(u"p"_s).empty());
}

TEST(Hand, TheOrderThatIDragIntoSurvivesLeavingTheTable) {
    TableJourney app({.hasHelp = false});
    app.stack({MY_TEN});
    app.deal();
    EXPECT_FALSE(app.bar()->btnArrange->isVisible());

    moveOnto(app, "Kh", "6s");
    EXPECT_EQ(app.handOnScreen(), "5s 9c 6s Kh 2d Jc 7s Qd 4h 9d");
    moveOnto(app, "9d", "6s");
    app.drop(app.cardView("Kh"));
    const std::string order = "5s 9c 9d 6s 2d Jc 7s Qd 4h";
    EXPECT_EQ(app.handOnScreen(), order);

    app.leave();
    app.enter();
    EXPECT_EQ(app.handOnScreen(), order);
    EXPECT_TRUE(app.showsTheDealersCards());
}

TEST(Hand, IsSortedAfterTheDealAndOnRequest) {
    TableJourney app;
    app.stack({MY_TEN});
    app.deal();
    const std::string sorted = app.handOnScreen();
    // The text stops after the 9 because the order of the two nines is left open.
    EXPECT_TRUE(sorted.starts_with("5s 6s 7s 9")) << sorted;

    moveOnto(app, "5s", "Kh");
    EXPECT_NE(app.handOnScreen(), sorted);
    app.tap(app.bar()->btnArrange);
    EXPECT_TRUE(app.handOnScreen().starts_with("5s 6s 7s 9"));
}

/// Lan opens and throws away the Ks; the As is mine to draw.
void upToMyDraw(TableJourney& app) {
    app.stack({MY_NINE, "Ks"}, "As", 1);
    app.deal();
    app.play({.type = ActType::Discard, .player = 1, .card = card("Ks").v});
}

TEST(Hand, ADrawnCardFliesUprightToTheLastCardAndOnlyThenTheFanTakesItIn) {
    for (const QSize window : {QSize(960, 620), QSize(1920, 1080)}) {
        TableJourney app({.window = window, .hasHelp = false});
        upToMyDraw(app);
        std::vector<QPointF> fan;
        for (const rules::QZCard each : cards(MY_NINE))
            fan.push_back(app.cardView(each.v)->position());
        const auto fanStands = [&] {
            for (std::size_t i = 0; i < fan.size(); ++i)
                if (app.cardView(cards(MY_NINE)[i].v)->position() != fan[i])
                    return false;
            return true;
        };

        app.tap(app.bar()->btnDraw);
        CardView* drawn = app.cardView("As");
        // The flight is sampled at 350, 690 and 710 ms. Up to 690 ms the old nine must not move,
        // although the card has by then reached the last of them; at 710 ms all ten stand in their
        // new slots.
        app.wait(350ms);
        EXPECT_EQ(drawn->rotation(), 0);
        EXPECT_TRUE(fanStands());
        app.shot(u"MyCardsView-drawing-%1"_s.arg(window.width()));
        app.wait(340ms);
        EXPECT_EQ(drawn->rotation(), 0);
        EXPECT_LT(QLineF(drawn->position(), fan.back()).length(), 0.5);
        EXPECT_TRUE(fanStands());

        app.wait(20ms);
        const std::string hand = std::string(MY_NINE) + " As";
        EXPECT_EQ(app.handOnScreen(), hand);
        for (int slot = 0; slot < 10; ++slot) {
            const CardView* card = app.cardView(cards(hand)[slot].v);
            EXPECT_EQ(card->position(), HandFan::cardPosition(slot, 10, false)) << slot;
            EXPECT_EQ(card->rotation(), HandFan::cardIdxToRotation(slot, 10)) << slot;
        }
    }
}

TEST(Hand, ACardThatIHoldWhileTheDrawnOneFliesInMovesWhenIDragItOn) {
    TableJourney app({.hasHelp = false});
    upToMyDraw(app);
    app.tap(app.bar()->btnDraw);
    InputRouter& pointer = app.stage().input();
    const QPointF from = app.cardView("Kh")->localToGlobal({20, 30});
    pointer.pointerMove(from);
    pointer.pointerDown(from);
    app.wait(1s);
    EXPECT_EQ(app.cardView("As")->position(), HandFan::cardPosition(9, 10, false));

    // Measured only now, because the landing has spread the fan over ten slots while the Kh was
    // held; distances taken before would miss the 6s.
    const QPointF to = from + QPointF(app.cardView("6s")->x() - app.cardView("Kh")->x() + 10, 0);
    for (int step = 1; step <= 4; ++step) {
        pointer.pointerMove(from + (to - from) * step / 4);
        app.wait(50ms);
    }
    pointer.pointerUp(to);
    EXPECT_EQ(app.handOnScreen(), "5s 9c 6s Kh 2d Jc Qd 4h 9d As");
}

TEST(Hand, ARefusedDropStaysWhereItFellAndTheNextDragMovesTheRightCard) {
    TableJourney app({.hasHelp = false});
    app.stack({MY_NINE, "7s"}, "", 1);
    app.deal();
    app.play({.type = ActType::Discard, .player = 1, .card = card("7s").v});
    app.tap(app.bar()->btnEat);
    app.letCardsLand();

    app.tap(app.bar()->btnDanh);
    EXPECT_TRUE(app.sees(u"Bạn phải chọn một quân để đánh"_s));
    // The eaten 7s forms a meld with 5s and 6s, so the 5s may not be thrown away. It stays lying
    // above the drop line but keeps its place in the hand's order, which the next drag must
    // respect.
    app.drop(app.cardView("5s"));
    EXPECT_TRUE(app.sees(u"Bạn không được đánh quân không hợp lệ"_s));
    EXPECT_LT(app.cardView("5s")->y(), HandFan::DROP_LINE);

    moveOnto(app, "Jc", "Kh");
    EXPECT_EQ(app.handOnScreen(), "Jc Kh 5s 9c 6s 2d Qd 4h 9d");
}

TEST(Hand, TheClockDiscardsTheLiftedCardEvenFromUnderThePointerAndNeverDraws) {
    TableJourney app({.hasHelp = false, .settings = {.turnTime = 8s}});
    app.stack({MY_TEN}, "As");
    app.deal();
    app.lift("2d");
    InputRouter& pointer = app.stage().input();
    pointer.pointerDown(*app.reach(app.cardView("2d")));
    // The pointer stays down here, so the time runs out in the middle of a drag and the release
    // comes after the discard.
    pointer.pointerMove({600, 200});
    EXPECT_TRUE(app.seat(0)->playCardHolder->isShowing());

    app.waitUntil([&] { return !app.isMyTurn(); });
    pointer.pointerUp({600, 200});
    app.letCardsLand();
    EXPECT_EQ(app.game().player(0).pile, values("2d"));
    EXPECT_FALSE(app.seat(0)->playCardHolder->isShowing());
    EXPECT_TRUE(app.showsTheDealersCards());

    // Lan's move starts my second turn, which is left to run out. The count stays at the one
    // discard, so the clock has not drawn for me.
    app.drawAndDiscard(1);
    app.waitUntil([&] { return !app.sees<MyClockView>(); });
    app.wait(100ms);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"p"_s).size(), 1u);
}

} // namespace
} // namespace zelk
