/*
 * Checks the splash screen's version check and the support contacts fetched from the web. Each
 * test sets its web answers first and then starts the app, which goes on to the login form unless
 * an update, a failure or a held reply stops it. Opened links are read from the faked device.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "room/signals/AccountSignals.h"
#include "room/view/shell/SupportInfoView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

// The app begins unstarted, because the version check runs at the start. The member opened refers
// into app, so app has to be declared before it.
struct Splash : testing::Test {
    void startWithUpdate(const QString& link, bool isForced) {
        app.sandbox.web.answer(version, QJsonObject{{u"status"_s, u"OK"_s}, {u"url"_s, link}, {u"type"_s, isForced}});
        app.start();
        app.waitUntil([this] { return app.sees<Dialog>(); });
    }

    Journey app{{.begin = JourneyOptions::Begin::NotStarted}};
    const QString version = u"version"_s;
    const QStringList& opened = app.platform.device.openedLinks;
};

TEST_F(Splash, AForcedUpdateNeverLetsThePlayerIn) {
    startWithUpdate(u"market://details?id=zelk"_s, true);
    app.tap(u"Update"_s);
    app.wait(10s);
    EXPECT_EQ(opened, QStringList{u"market://details?id=zelk"_s});
    EXPECT_FALSE(app.sees<LoginView>());

    // Reloading runs the check again, so a forced update brings its dialog back instead of the
    // login form.
    app.tap(u"Tải lại"_s);
    app.wait(100ms);
    app.expectDialog(u"Có bản cập nhật mới"_s);
}

TEST_F(Splash, AnOptionalUpdateGoesOnAndOpensOnlyWebAndStoreLinks) {
    startWithUpdate(u"file:///bin/sh"_s, false);
    app.shot(u"SplashView-update"_s);
    app.tap(u"Cập nhật"_s);
    // The splash is still up after 1900 ms, and the refused link does not keep the login form from
    // coming.
    app.wait(1900ms);
    EXPECT_TRUE(app.sees<SplashView>());
    app.waitForLoginForm();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Splash, AFailedCheckIsOfferedAgain) {
    app.sandbox.web.fail(version);
    app.start();
    app.wait(100ms);
    // The answer is repaired before the dialog is dismissed, because dismissing it repeats the
    // check.
    app.sandbox.web.restore(version);
    app.dismissDialog(u"không lấy được thông tin Update"_s);
    app.waitForLoginForm();
}

TEST_F(Splash, ReloadingDuringACheckGoesOnOnce) {
    app.sandbox.web.hold(version);
    app.start();
    Scope scope;
    int handOvers = 0;
    app.get<CheckUserDetailSaveSignal>()->add(&scope, [&] { ++handOvers; });
    app.tap(u"Tải lại"_s);
    // Both checks are answered, the one from the start and the one from the reload, but the
    // hand-over to the login may happen only once.
    app.sandbox.web.releaseOne(version);
    app.sandbox.web.releaseOne(version);
    app.wait(10s);
    EXPECT_EQ(app.sandbox.web.requests(version).size(), 2u);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(Splash, TheNumbersItFetchesAreShownBySupportAndOnlyEverDialled) {
    const QJsonObject contacts{
        {u"status"_s, u"OK"_s}, {u"support"_s, u"0912345678"_s}, {u"hotline"_s, u"https://example.com"_s}};
    app.sandbox.web.answer(u"get-mod-contact-data"_s, contacts);
    app.settings.linkForum = u"https://forum.example.com"_s;
    app.start();
    app.signIn();
    app.tap(app.root()->btnMenu);
    app.settle();
    app.tap(app.root()->menu->btnSupport);
    app.tap(u"0912.34.5678"_s);
    app.tap(app.find<SupportInfoView>()->hotline_value);
    app.tap(u"Diễn đàn"_s);
    // The leading 0 of the support number becomes +84 for dialling. The hotline holds a web
    // address instead of a number, so its tap adds nothing to the list.
    EXPECT_EQ(opened, (QStringList{u"tel:+84912345678"_s, u"https://forum.example.com"_s}));
}

} // namespace

} // namespace zelk
