/*
 * Checks what the recharge button in the player's bar leads to. A table of routes pairs pay mode,
 * games played and platform with the popup expected, and each route gets a fresh app that is set
 * up, started, signed in and tapped. opened() turns the popups on screen into one value to
 * compare. The second test swaps the plain button for the promotion one and back by changing the
 * server's wave between two sign-ins.
 */
#include "app/Main.h"
#include "room/signals/AccountSignals.h"
#include "room/view/payment/PayMethodViews.h"
#include "room/view/payment/WalletPayViews.h"
#include "sandbox/features/Profiles.h"
#include "support/Journey.h"

namespace zelk {
namespace {

enum class Opens { Nothing, Chooser, Card, OldStore };

struct Route {
    int payMode;
    int gamesPlayed;
    QString manufacturer;
    Opens opens;
};

// The order of the checks matters: with several of these popups on screen, the chooser wins over
// the card view and the card view over the old store.
Opens opened(const Journey& app) {
    if (app.sees<AllPayMethodView>())
        return Opens::Chooser;
    if (app.sees<PayCardView>())
        return Opens::Card;
    if (app.sees<WalletPayOldView>())
        return Opens::OldStore;
    return Opens::Nothing;
}

TEST(Recharge, TheButtonOpensWhatThePayModeAndThePlatformAllow) {
    const QString android = u"Android"_s;
    const QString ios = u"iOS"_s;
    // The minimum is 15 games; with pay mode 3 the route counts 15 as enough.
    const std::vector<Route> routes{
        {1, 0, android, Opens::Chooser},   {1, 0, ios, Opens::Card},         {4, 0, android, Opens::Chooser},
        {4, 0, ios, Opens::Card},          {3, 15, android, Opens::Chooser}, {3, 15, ios, Opens::Card},
        {3, 14, android, Opens::OldStore}, {3, 14, ios, Opens::Nothing},     {2, 0, android, Opens::OldStore},
        {2, 0, ios, Opens::Nothing},       {5, 0, android, Opens::OldStore}, {5, 0, ios, Opens::Nothing},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(testing::Message() << "pay mode " << route.payMode << ", " << route.gamesPlayed << " games on "
                                        << route.manufacturer.toStdString());
        Journey app({.begin = JourneyOptions::Begin::NotStarted,
                     .sandbox = {.crowd = false, .lobbyPeriod = 0ms, .payMode = route.payMode, .minPlay = 15}});
        // Games and manufacturer are set before start(), so that start-up and sign-in already see
        // them.
        app.player.record.games = route.gamesPlayed;
        app.platform.device.manufacturerText = route.manufacturer;
        app.start();
        app.signIn();
        app.tap(app.root()->myView->btnAddCoin);
        app.settle();
        EXPECT_EQ(opened(app), route.opens);
    }
}

TEST(Recharge, ThePromotionsButtonShowsWhileAWaveRunsAndLeavesWithTheAccount) {
    Journey app({.begin = JourneyOptions::Begin::NotStarted, .sandbox = {.crowd = false, .lobbyPeriod = 0ms}});
    auto& profiles = app.sandbox.feature<sandbox::Profiles>();
    profiles.promotionWave = 3;
    app.start();
    app.signIn();
    MyUserView* bar = app.root()->myView;
    EXPECT_TRUE(app.reach(bar->btnAddCoinKM));
    EXPECT_FALSE(app.reach(bar->btnAddCoin));
    app.tap(bar->btnAddCoinKM);
    app.settle();
    EXPECT_EQ(opened(app), Opens::Chooser);

    // The new wave is set before signing in again, which is when the bar must pick it up. The bar
    // itself outlives the logout, so the same pointer is used afterwards.
    profiles.promotionWave = 0;
    app.get<LogoutSignal>()->dispatch();
    app.signIn();
    EXPECT_TRUE(app.reach(bar->btnAddCoin));
    EXPECT_FALSE(app.reach(bar->btnAddCoinKM));
}

} // namespace
} // namespace zelk
