#include "app/shell/ToastStack.h"
#include "board/view/NocView.h"
#include "support/CardText.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using namespace test;
using sandbox::ActType;

/// Where the cards of a seat's meld rows lie on the canvas.
QRectF rowsOf(const TableJourney& app, int playerIdx) {
    QRectF area;
    for (const ZelkView* row : app.seat(playerIdx)->eatenZone->rows)
        for (const CardView* card : row->cards())
            area |= card->boundsIn(nullptr);
    return area;
}

/// Lan eats my discards and Mai eats Hùng's, twice each, and I eat one of Mai's; then it is my turn to draw.
void eatOnEverySide(TableJourney& app) {
    app.stack({"Ks Qs 2c 4d 6h 8c 10d 5d 5s 7d", "Kc Kd Qc Qd 2s 3d 9h Jc 4c", "Js 9s 2h 4h 6c 8h 10h Ah 3s",
               "Jd Jh 9c 9d 5c 7c Ad 6s 8s"});
    app.deal();
    const auto othersEat = [&](const char* mine, const char* lans, const char* hungs, const char* mais) {
        app.drop(app.cardView(mine));
        app.letCardsLand();
        app.play({.type = ActType::Eat, .player = LAN});
        app.play({.type = ActType::Discard, .player = LAN, .card = card(lans).v});
        app.drawAndDiscard(HUNG, hungs);
        app.play({.type = ActType::Eat, .player = MAI});
        app.play({.type = ActType::Discard, .player = MAI, .card = card(mais).v});
    };
    othersEat("Ks", "2s", "Js", "5c");
    app.tap(app.bar()->btnEat);
    app.letCardsLand();
    othersEat("Qs", "3d", "9s", "7c");
}

class TableLayout : public testing::TestWithParam<QSize> {};

TEST_P(TableLayout, KeepsTheMeldRowsAtTheSidesAndTheDrawButtonInSight) {
    TableJourney app({.window = GetParam(), .guests = 3});
    eatOnEverySide(app);
    const double width = app.stage().stageWidth();
    const double height = app.stage().stageHeight();

    // However wide the window, the rows of the side seats keep to its edges, and mine to the left one.
    EXPECT_NEAR(rowsOf(app, MAI).left(), 3, 0.5);
    EXPECT_NEAR(rowsOf(app, LAN).right(), width - 3, 0.5);
    EXPECT_NEAR(rowsOf(app, ME).left(), 3, 0.5);
    EXPECT_TRUE(QRectF(0, 0, width, height).contains(rowsOf(app, ME)));

    // The Draw button stands on the stock and leaves its count in sight.
    const QRectF draw = app.bar()->btnDraw->boundsIn(nullptr);
    const NocView* stock = app.find<NocView>();
    EXPECT_TRUE(draw.intersects(stock->nocCards->boundsIn(nullptr)));
    EXPECT_LE(draw.bottom(), stock->txtCount->boundsIn(nullptr).top());

    // The time bar's frame sinks below the bottom edge; the bar that burns stays in sight.
    const MyClockView* clock = app.bar()->myClock;
    ASSERT_TRUE(clock->isVisible());
    EXPECT_NEAR(clock->timmer_bg->boundsIn(nullptr).bottom(), height + 10, 0.5);
    EXPECT_LE(clock->bg->boundsIn(nullptr).bottom(), height);

    // Mai's eat was paid for; an eat that makes no meld is refused, and so is going out.
    app.tap(app.bar()->btnEat);
    app.tap(app.bar()->btnU);
    const std::vector<Toast*> toasts = app.findAll<Toast>();
    EXPECT_EQ(toasts.size(), 3u);
    for (const Toast* toast : toasts) {
        EXPECT_FALSE(toast->boundsIn(nullptr).intersects(draw)) << toast->msg->text().toStdString();
        EXPECT_FALSE(toast->boundsIn(nullptr).intersects(stock->nocCards->boundsIn(nullptr)));
    }

    app.shot(u"BoardView-eaten-%1"_s.arg(GetParam().width()));
}

INSTANTIATE_TEST_SUITE_P(Table, TableLayout, testing::Values(QSize(960, 620), QSize(1920, 1080), QSize(1024, 768)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

} // namespace
} // namespace zelk
