/*
 * Checks the ranking popup, from the tap on its button to the rows and the player's own rank on
 * each tab. Two web replies feed it: the lists, which open the popup, and the own ranks, which may
 * come before or after them. Tests hold, release or replace these replies to fix their order.
 * Ranked fills the sandbox with players whose places are known beforehand.
 */
#include "app/Main.h"
#include "room/model/MyUserModel.h"
#include "room/model/ViewedUser.h"
#include "room/view/ranking/TopView.h"
#include "sandbox/features/Rankings.h"
#include "support/Journey.h"

#include <QJsonArray>

namespace zelk {
namespace {

// The coins fall with the index while experience and wins rise, so the tabs have opposite leaders:
// player 1 has 9,000,000 coins and no wins, player 12 has 7,900,000 coins, 1100 experience and 11
// wins. The pointers in others belong to the sandbox and are in the order of creation.
struct Ranked {
    Journey app;
    std::vector<sandbox::Account*> others;

    Ranked() {
        // Twelve players, so that a list is cut to ten.
        for (int i = 0; i < 12; ++i) {
            sandbox::Account& other = app.sandbox.accounts.add(
                {.name = u"Cao thủ %1"_s.arg(i + 1), .coins = 9'000'000 - 100'000 * i, .experience = 100 * i});
            other.record.wins = i;
            others.push_back(&other);
        }
    }

    // The replies arrive during the wait, so a test that holds the lists cannot use this helper.
    TopView* open() {
        app.tap(app.root()->btnRanking);
        app.wait(0ms);
        return app.find<TopView>();
    }
};

QStringList names(const TopView* view) {
    QStringList shown;
    for (const Top* row : view->rows())
        shown << row->txtName->text();
    return shown;
}

TEST(Rankings, FourTabsOfTenWithTheOwnRankOfEach) {
    Ranked ranked;
    Journey& app = ranked.app;
    TopView* view = ranked.open();
    app.settle();
    app.shot(u"TopView"_s);

    EXPECT_EQ(view->idx(), TopView::topCoin);
    ASSERT_EQ(view->rows().size(), 10u);
    const Top* first = view->rows().front();
    EXPECT_EQ(first->txtName->text(), u"Cao thủ 1"_s);
    EXPECT_EQ(first->txtScore->text(), u"9.000.000"_s);
    EXPECT_EQ(first->x(), 0);
    // Index 5 is rank 6, the first of the right column, so it starts one row width further right.
    EXPECT_EQ(view->rows()[5]->x(), Top::SIZE.width()) << "ranks 6 to 10 go down the right column";
    // The expected place comes from the sandbox's full ranking, because the player need not be
    // among the ten shown. One is added since ranks start at 1.
    const auto richer = app.sandbox.feature<sandbox::Rankings>().ranked(sandbox::Rankings::Coins);
    const auto place = std::ranges::find(richer, &app.player) - richer.begin() + 1;
    EXPECT_EQ(view->txtMyRank->text(), QString::number(place));

    app.tap(view->BtnLaoLang);
    app.settle();
    app.shot(u"TopView-experience"_s);
    EXPECT_EQ(names(view).front(), u"Cao thủ 12"_s);
    EXPECT_EQ(view->txtMyRank->text(), u"..."_s) << "the player has no experience to rank";

    app.tap(view->BtnThanhU);
    // An empty list must also clear the rows of the tab before.
    EXPECT_TRUE(view->rows().empty()) << "nobody has won a stake yet";
    EXPECT_TRUE(app.sees(u"tại đây"_s));
    app.tap(view->BtnCaoThu);
    app.settle();
    app.shot(u"TopView-wins"_s);
    EXPECT_EQ(view->rows().size(), 10u);
    EXPECT_EQ(view->rows().front()->txtScore->text(), u"11"_s);
}

TEST(Rankings, ATapOnARowOpensThatPlayerOnce) {
    Ranked ranked;
    Journey& app = ranked.app;
    TopView* view = ranked.open();
    int opened = 0;
    Scope listener;
    app.get<ViewUserDetailSignal>()->add(&listener, [&] { ++opened; });
    // The detail stays on its way, so that the popup does not cover the row.
    app.sandbox.web.hold(u"detail/"_s);
    // The row takes taps on its name and on its score alike. While the detail is held, the second
    // tap meets a player who is already being viewed, so no second signal goes out.
    app.tap(view->rows()[2]->txtName);
    EXPECT_TRUE(app.get<ViewedUser>()->isViewingUser(QString::number(ranked.others[2]->uid)));
    app.tap(view->rows()[2]->txtScore);
    EXPECT_EQ(opened, 1);
}

TEST(Rankings, OwnRanksReadAsTheyShouldWhicheverReplyComesFirst) {
    Ranked ranked;
    Journey& app = ranked.app;
    app.sandbox.web.hold(u"top"_s);
    // The own ranks are answered while the lists are held. The popup may not open yet, and the
    // ranks must be kept until it does.
    app.sandbox.web.answer(u"my-top-zelk/"_s, QJsonObject{{u"tb"_s, -1}, {u"te"_s, 0}, {u"t3"_s, 57}, {u"tc"_s, 3}});
    app.tap(app.root()->btnRanking);
    app.wait(0ms);
    EXPECT_FALSE(app.sees<TopView>());
    app.sandbox.web.restore(u"top"_s);
    app.wait(0ms);
    TopView* view = app.find<TopView>();
    // In tab order: -1 reads as "999+", 0 as "...", and other ranks as the plain number.
    const QStringList expected{u"999+"_s, u"..."_s, u"57"_s, u"3"_s};
    for (int tab = 0; tab < TopView::TAB_COUNT; ++tab) {
        app.tap(view->tabs()[tab]);
        EXPECT_EQ(view->txtMyRank->text(), expected[tab]) << tab;
    }
}

TEST(Rankings, RepliesOfAnEarlierTapOrAClosedPopupAreDropped) {
    Ranked ranked;
    Journey& app = ranked.app;
    app.sandbox.web.hold(u"top"_s);
    app.sandbox.web.hold(u"my-top-zelk/"_s);
    app.tap(app.root()->btnRanking);
    app.wait(6s); // The busy overlay gives up.
    app.tap(app.root()->btnRanking);
    // One reply of each kind is let go, and these answer the first tap. Only the second list
    // reply, belonging to the second tap, may open a popup.
    app.sandbox.web.releaseOne(u"top"_s);
    app.sandbox.web.releaseOne(u"my-top-zelk/"_s);
    app.wait(0ms);
    EXPECT_FALSE(app.sees<TopView>()) << "the first tap's replies";
    app.sandbox.web.releaseOne(u"top"_s);
    app.wait(0ms);
    ASSERT_EQ(app.findAll<TopView>().size(), 1u);
    TopView* view = app.find<TopView>();
    // The own ranks of the second tap are still held here. They arrive after the closing and must
    // leave the label as it was.
    app.tap(view->btnClose);
    app.sandbox.web.restore(u"my-top-zelk/"_s);
    app.wait(0ms);
    EXPECT_EQ(view->txtMyRank->text(), u"999+"_s);
}

TEST(Rankings, AShortEntryIsSkippedAndAFailureIsTold) {
    Ranked ranked;
    Journey& app = ranked.app;
    // A full entry has three parts: id, name and score. The second one lacks its score and the
    // third is a number instead of a text, so only the first becomes a row.
    app.sandbox.web.answer(u"top"_s, QJsonObject{{u"tb"_s, QJsonArray{u"123456|Lan|1500000"_s, u"77|Huệ"_s, 5}}});
    TopView* view = ranked.open();
    ASSERT_EQ(view->rows().size(), 1u);
    EXPECT_EQ(view->rows().front()->txtScore->text(), u"1.500.000"_s);
    EXPECT_EQ(view->rows().front()->uid, 123456);
    app.tap(view->btnClose);

    app.sandbox.web.fail(u"top"_s);
    app.tap(app.root()->btnRanking);
    app.dismissDialog(u"Không lấy được thông tin bảng xếp hạng"_s);
    EXPECT_FALSE(app.sees<TopView>());
}

TEST(Rankings, ANameTooLongForItsRowEndsInTwoDots) {
    Ranked ranked;
    Journey& app = ranked.app;
    const QString name = u"Nguyễn Thị Hoàng Phương Anh"_s;
    app.sandbox.web.answer(u"top"_s, QJsonObject{{u"tb"_s, QJsonArray{u"77|%1|1500000"_s.arg(name)}}});
    const TextField* shown = ranked.open()->rows().front()->txtName;
    app.shot(u"TopView-long-name"_s);
    EXPECT_TRUE(shown->text().endsWith(u".."_s) && !shown->text().endsWith(u"..."_s)) << shown->text().toStdString();
    // Without its two dots, the shown text must be an unchanged beginning of the name.
    EXPECT_TRUE(name.startsWith(shown->text().chopped(2)));
    // The text field keeps a gutter on both sides, so the room for the text is its width less two
    // gutters.
    EXPECT_LE(shown->textWidth(), shown->width() - 2 * TextField::GUTTER);
}

TEST(Rankings, ThePopupFitsATallAndAWideWindow) {
    // The windows have the shapes 16:9 and 4:3. In both, every tab has to be within reach of a
    // tap.
    for (const QSize window : {QSize(1920, 1080), QSize(1024, 768)}) {
        Journey app({.window = window});
        app.tap(app.root()->btnRanking);
        app.settle();
        app.shot(u"TopView-%1x%2"_s.arg(window.width()).arg(window.height()));
        for (ToggleButton* tab : app.find<TopView>()->tabs())
            EXPECT_TRUE(app.reach(tab));
    }
}

} // namespace
} // namespace zelk
