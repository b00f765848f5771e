/*
 * Checks the picture notices shown after login and the two text views for notices. The web replies
 * come from the sandbox, either its own three picture notices or a list built by reply(), and the
 * pager makes one page of each usable picture. Taps on the veil go forward and taps on the strip
 * go back, and going past either end closes the pager. The text views are opened directly through
 * the modal, without any request.
 */
#include "app/Main.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "platform/injection/MediatorMap.h"
#include "room/view/notice/BigNoticeView.h"
#include "room/view/notice/NoticeBoardMediator.h"
#include "sandbox/features/Notices.h"
#include "support/Journey.h"

#include <QJsonArray>

namespace zelk {
namespace {

// Builds a successful reply in which the entries differ only in their content, since that is where
// the picture and its link are read from.
QJsonObject reply(std::initializer_list<QString> contents) {
    QJsonArray entries;
    for (const QString& content : contents)
        entries.append(QJsonObject{{u"title"_s, u"Tin"_s}, {u"content"_s, content}});
    return {{u"status"_s, u"Ok"_s}, {u"notice"_s, entries}};
}

// Turns on the sandbox's picture notices and leaves out its crowd and periodic lobby traffic.
// Tests that replace the reply begin at the login form, because the pager opens by itself after
// signing in.
struct Notices {
    explicit Notices(JourneyOptions::Begin begin = JourneyOptions::Begin::SignedIn)
        : app({.begin = begin, .sandbox = {.crowd = false, .lobbyPeriod = 0ms, .imageNotices = true}}) {}

    Journey app;

    BigNoticeView* pager() { return app.find<BigNoticeView>(); }
    /// Somewhere on the veil, away from the picture and the strip.
    /// Then lets the page slide in.
    void tapVeil() {
        app.tapAt({Consts::GAME_WIDTH - 20, Consts::GAME_HEIGHT - 20});
        app.settle();
    }
    // Taps the lower left corner, which leads one page back or, from the first page, closes the
    // pager.
    void tapStrip() {
        app.tapAt({20, Consts::GAME_HEIGHT - 20});
        app.settle();
    }
};

TEST(ImageNotices, ThePagerOpensAfterLoginAndLeafsBothWays) {
    Notices notices;
    Journey& app = notices.app;
    app.settle();
    BigNoticeView* pager = notices.pager();
    ASSERT_EQ(app.findAll<BigNoticeView>().size(), 1u);
    ASSERT_EQ(pager->data().size(), 3u) << "the text notice has no picture";
    app.shot(u"BigNoticeView"_s);

    notices.tapVeil();
    EXPECT_EQ(pager->indexNow(), 1);
    notices.tapStrip();
    EXPECT_EQ(pager->indexNow(), 0);
    // A tap on the picture opens its link and must not also count as a tap on the veil, so the
    // page index stays at 0.
    app.tap(pager->page()->picture);
    EXPECT_EQ(app.platform.device.openedLinks, QStringList{app.sandbox.siteLink() + u"khuyen-mai"_s});
    EXPECT_EQ(pager->indexNow(), 0);
    notices.tapStrip();
    EXPECT_FALSE(app.sees<BigNoticeView>());

    // They are fetched once, and the next pager starts at the first page again.
    app.tap(app.root()->btnNotice);
    app.settle();
    EXPECT_EQ(app.sandbox.web.requests(u"notice/"_s).size(), 1u);
    // The first pager was closed, so the pointer has to be looked up again before it is used.
    pager = notices.pager();
    for (int page : {1, 2}) {
        notices.tapVeil();
        EXPECT_EQ(pager->indexNow(), page);
    }
    app.tap(pager->page()->picture);
    EXPECT_EQ(app.platform.device.openedLinks.size(), 1) << "the third has no link";
    app.tap(pager->page()->btnClose);
    EXPECT_FALSE(app.sees<BigNoticeView>());
}

TEST(ImageNotices, OnlyWebAddressesAreShownOrOpened) {
    Notices notices(JourneyOptions::Begin::AtLogin);
    Journey& app = notices.app;
    // A picture the sandbox really serves, so that the entries using it can only differ by their
    // links.
    const QString picture = app.sandbox.feature<sandbox::Notices>().pictureLink(1);
    // Of the four entries the first has a picture that is not on the web and the last is an
    // unfinished tag, so two pages remain. Their pictures are shown, but neither link is a web
    // address, and tapping them opens nothing.
    app.sandbox.web.answer(u"notice/2"_s,
                           reply({u"<img src='file:///etc/passwd/' link='redirect:https://a.vn/'>"_s,
                                  u"<img src='%1/' link='redirect:javascript:alert(1)'>"_s.arg(picture),
                                  u"<img src='%1/' link='redirect:tel:0900'>"_s.arg(picture), u"<img"_s}));
    app.signIn();
    app.settle();
    BigNoticeView* pager = notices.pager();
    ASSERT_EQ(pager->data().size(), 2u);
    app.tap(pager->page()->picture);
    notices.tapVeil();
    app.tap(pager->page()->picture);
    EXPECT_TRUE(app.platform.device.openedLinks.isEmpty());
    // The second page is the last, so one more step forward closes the pager.
    notices.tapVeil();
    EXPECT_FALSE(app.sees<BigNoticeView>());
}

TEST(ImageNotices, AFailureIsToldAndAReplyWithoutPicturesOpensNothing) {
    Journey app;
    app.sandbox.web.fail(u"notice/2"_s);
    app.tap(app.root()->btnNotice);
    app.dismissDialog(u"Không lấy được thông báo hệ thống"_s);
    // Replaces the failure with a good reply whose only notice is plain text, which leaves no page
    // to show.
    app.sandbox.web.answer(u"notice/2"_s, reply({u"Hello"_s}));
    app.tap(app.root()->btnNotice);
    EXPECT_FALSE(app.sees<BigNoticeView>());
}

TEST(NoticeBoard, APictureGoesAboveItsTextAndATextAloneFillsThePanel) {
    Journey app;
    const QString picture = app.sandbox.feature<sandbox::Notices>().pictureLink(2);
    // One entry for each layout: a picture inside the text, text alone, and a picture whose
    // address is refused.
    std::vector<TextNotice> board{{u"Khoa thi mới"_s, u"Hello <img src='%1/'/> world"_s.arg(picture)},
                                  {u"Bảo trì"_s, u"Máy chủ nghỉ <b>2 giờ</b>."_s},
                                  {u"Lạ"_s, u"<img src='javascript:x/'/>Chỉ chữ"_s}};
    app.get<IQZModal>()->show(make<NoticeBoardView>(board), app.get<MediatorMap>());
    app.settle();
    auto* view = app.find<NoticeBoardView>();
    app.shot(u"NoticeBoardView"_s);
    // Only the tag is cut out. The spaces on both its sides stay, hence two between the words.
    EXPECT_EQ(view->txtContent->text(), u"Hello  world"_s);
    EXPECT_TRUE(view->ldrImage->isVisible());
    EXPECT_GT(view->txtContent->y(), view->ldrImage->y());

    // Changing tabs must hide the picture of the tab before, or it would stay above a text that
    // has none.
    app.tap(view->tabs[1]);
    EXPECT_FALSE(view->ldrImage->isVisible());
    EXPECT_EQ(view->txtContent->text(), u"Máy chủ nghỉ 2 giờ."_s);
    app.tap(view->tabs[2]);
    EXPECT_FALSE(view->ldrImage->isVisible()) << "a picture from outside the web";
    EXPECT_EQ(view->txtContent->text(), u"Chỉ chữ"_s);
    app.tap(view->btnClose);

    // The detail view gets the same marked-up text and must show it without the tags as well.
    app.get<IQZModal>()->show(make<NoticeDetailView>(u"Bảo trì"_s, u"Máy chủ nghỉ <b>2 giờ</b>."_s),
                              app.get<MediatorMap>());
    app.wait(0ms);
    app.shot(u"NoticeDetailView"_s);
    EXPECT_TRUE(app.sees(u"Máy chủ nghỉ 2 giờ."_s));
    app.tap(app.find<NoticeDetailView>()->btnClose);
    EXPECT_FALSE(app.sees<NoticeDetailView>());
}

} // namespace
} // namespace zelk
