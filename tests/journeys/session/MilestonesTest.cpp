/*
 * Checks which analytic events a session logs, in what order and how often. A listener on the
 * static eventLogged signal collects the names while real journeys are played through the screens.
 * Playing is logged once a session, a search each time, and a finished game when its summary
 * appears.
 */
#include "app/Main.h"
#include "board/view/SumUpView.h"
#include "framework/AnalyticLogEvent.h"
#include "room/model/SceneModel.h"
#include "room/view/room/RoomView.h"
#include "room/view/shell/BottomSelectionView.h"
#include "room/view/zones/ZoneView.h"
#include "support/CardText.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using namespace test;

/// The milestones that are logged while it lives, in order.
struct Milestones : Scope {
    Milestones() {
        AnalyticLogEvent::eventLogged.add(this, [this](const QString& event) { logged << event; });
    }
    QStringList logged;
};

TEST(Milestones, APlayIsLoggedOnceASessionAndEachSearchEveryTime) {
    // Must be built before the Journey, or the login event logged during its start could be
    // missed.
    const Milestones milestones;
    Journey app;
    app.tap(app.find<ZoneView>()->landmarks().at(0));
    app.waitUntil([&] { return app.scene().inRoom(); });
    for (int search = 0; search < 2; ++search) {
        app.tap(app.find<RoomView>()->btnSearchRoom);
        app.tap(u"Tìm bàn"_s);
        app.waitUntil([&] { return app.scene().inBoard(); });
        app.back();
        app.tap(u"Có"_s);
        app.waitUntil([&] { return app.scene().inRoom(); });
    }
    app.back();
    app.waitUntil([&] { return app.scene().inEntrance(); });
    app.tap(app.root()->zoneSelection->btnQuickJoin);
    app.waitUntil([&] { return app.scene().inBoard(); });

    EXPECT_EQ(milestones.logged,
              QStringList({u"on_login_success"_s, u"on_play"_s, u"on_search_board"_s, u"on_search_board"_s}));
}

TEST(Milestones, EachSummaryCountsAGameAndTheFirstIsMarked) {
    const Milestones milestones;
    TableJourney app;
    app.stack({"4s 5s 6s 9c 9d 9h Jh Qh 2c", "Ks"}, "Kh", 1);
    app.deal();
    app.play({.type = sandbox::ActType::Discard, .player = 1, .card = card("Ks").v});
    app.tap(app.bar()->btnDraw);
    app.letCardsLand();
    app.tap(app.bar()->btnU);
    app.waitUntil([&] { return app.sees<SumUpView>(); });

    EXPECT_EQ(milestones.logged.filter(u"on_complete"_s), QStringList({u"on_complete"_s, u"on_complete_1"_s}));
}

} // namespace
} // namespace zelk
