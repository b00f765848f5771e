/*
 * Runs the room's services against the sandbox site and a recording audio device, then checks both
 * what they sent and what they reported back. Calls finish only while the app waits, so each test
 * makes its calls, waits, and then looks at the callbacks, the recorded requests or the clips
 * played.
 */
#include "framework/QZUtils.h"
#include "room/services/IApi.h"
#include "room/services/IReportService.h"
#include "room/services/ISoundService.h"
#include "room/signals/PlayerSignals.h"
#include "support/Journey.h"

namespace zelk {
namespace {

TEST(Api, SendsTheCookieAndKeepsTypedTextInsideItsSegment) {
    Journey app({.begin = JourneyOptions::Begin::AtLogin});
    IApi& api = *app.get<IApi>();
    api.checkUserName(u"../login?a=1#b cờ"_s, {});
    api.borrowCoin({});
    app.wait(10ms);

    const sandbox::WebRequest check = app.sandbox.web.requests(u"check-name/"_s).at(0);
    // The typed slash, question mark and hash have to arrive as part of the name; unescaped, they
    // would change the route or be cut off.
    EXPECT_EQ(check.tail, u"../login?a=1#b cờ"_s);
    EXPECT_EQ(check.http.header("Cookie"), "xf_session=null");
    EXPECT_EQ(app.sandbox.web.requests(u"borrow-coin"_s).at(0).http.body, "0");
}

TEST(Api, ARefusalIsAReplyButNonsenseIsAFailure) {
    // The flag tells whether the reply callback is due. Only an explicit false in success counts
    // as a failure, not null or a KO status. A 500 fails even with valid JSON.
    const std::pair<HttpResponse, bool> cases[] = {
        {{200, R"({"status": "KO"})"}, true},
        {{200, R"({"success": null})"}, true},
        {{200, "12"}, true},
        {{200, R"({"success": false})"}, false},
        {{200, "null"}, false},
        {{200, "<html>"}, false},
        {{500, "{}"}, false},
    };
    Journey app;
    Scope owner;
    for (const auto& [response, isReply] : cases) {
        // Stays empty if neither callback runs, which fails the comparison as well.
        std::optional<bool> outcome;
        app.sandbox.web.answer(u"top"_s, response);
        app.get<IApi>()->getTop({&owner, [&] { outcome = true; }, [&] { outcome = false; }});
        app.wait(10ms);
        EXPECT_EQ(outcome, isReply) << response.body.toStdString();
    }

    app.get<IApi>()->getTop({&owner, [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }});
    // Cancelled before the answer can arrive, so neither callback may run.
    owner.cancelAll();
    app.wait(10ms);
}

TEST(ReportService, BlocksAndUnblocksAvatarsAndGivesUpOnItsListAfterFourTries) {
    Journey app;
    IReportService& reports = *app.get<IReportService>();
    const int lan = app.sandbox.accounts.add({u"Lan"_s}).uid;
    Scope scope;
    QList<int> changed;
    app.get<AvatarChangeSignal>()->add(&scope, [&](int uid, int) { changed << uid; });

    reports.reportAvatar(lan);
    app.wait(10ms);
    EXPECT_EQ(reports.getAvatarUrl(lan), QString(QZUtils::BlockAvatarIconUrl));
    // A second report of a blocked avatar sends nothing more, and blockAvatar then lifts the
    // block. That makes two changes but a single report request.
    reports.reportAvatar(lan);
    reports.blockAvatar(lan);
    app.wait(10ms);
    EXPECT_EQ(changed, (QList{lan, lan}));
    EXPECT_FALSE(reports.isBlockedAvatar(lan));
    EXPECT_EQ(app.sandbox.web.requests(u"report"_s).size(), 1U);

    app.sandbox.web.fail(u"get-init-data2"_s);
    reports.initData();
    app.wait(1s);
    // One request was made before the route began to fail; the other four are the tries of this
    // call, all within the second.
    EXPECT_EQ(app.sandbox.web.requests(u"get-init-data2"_s).size(), 1U + 4U);
}

TEST(SoundService, PlaysInOrderOneAtATimeAndABadOrUnplayableClipDropsTheQueueOnly) {
    App app;
    RecordingAudio& audio = app.platform.audio;
    ISoundService& sounds = *app.get<ISoundService>();
    audio.invented = {u"a"_s, u"b"_s, u"c"_s};

    sounds.play({u"a"_s, u"b"_s});
    app.wait(100ms);
    // Queued while a is still playing, so it has to wait behind b, which is the clip heard at
    // 600ms.
    sounds.play({u"c"_s});
    app.wait(500ms);
    EXPECT_EQ(audio.playing(), QStringList{u"b"_s});
    app.wait(2s);

    // The unknown clip takes the b behind it down too, and so does the muted c further on. That is
    // why b is played only once in the whole test, while later calls still work.
    sounds.play({u"missing"_s, u"b"_s});
    app.wait(2s);
    sounds.play({u"a"_s});
    app.wait(2s);
    audio.mute = {u"c"_s};
    sounds.play({u"c"_s, u"b"_s});
    app.wait(2s);
    audio.mute.clear();
    sounds.play({u"c"_s});
    app.wait(2s);
    EXPECT_EQ(audio.played(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"a"_s, u"c"_s}));
}

} // namespace
} // namespace zelk
