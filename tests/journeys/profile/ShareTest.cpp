/*
 * Opens the share popup over a table and checks what reaches the social platform: the message, the
 * replay link and the picture. It covers success, a failed post and a player who is signed out.
 */
#include "board/view/ShareDialog.h"
#include "components/Dialog.h"
#include "framework/IQZModal.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

/// Opens the share popup as a screen of the table would.
struct ShareOpener : Actor {
    void open(const QImage& picture, const QString& link) {
        // The popup is shown with the mediator map of the opener's own context, which is the
        // board's, because open() below creates the opener with the board view's injector.
        modal_->show(make<ShareDialog>(picture, link), mediatorMap());
    }

    Inject<IQZModal> modal_;
};

struct ShareJourney : testing::Test, TableJourney {
    // A profile makes the player count as signed in; the second test signs out to cover the other
    // case.
    ShareJourney() { platform.social.profile = QJsonObject{{u"id"_s, u"fb-1"_s}}; }

    ShareDialog* open() {
        auto opener = boardView()->injector()->instantiate<ShareOpener>();
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        opener->open(picture, u"https://zelk.example/replay/77"_s);
        settle();
        return find<ShareDialog>();
    }
};

TEST_F(ShareJourney, ThePictureIsPostedWithTheMessageAndTheReplay) {
    ShareDialog* dialog = open();
    shot(u"ShareDialog"_s);
    type(dialog->txtMsg, QString(200, u'x'));
    // Of the 200 characters typed, the field keeps only MAX_CHARS.
    EXPECT_EQ(dialog->txtMsg->text().size(), ShareDialog::MAX_CHARS);
    type(dialog->txtMsg, u"Ván này hay quá"_s);
    tap(u"Chia sẻ"_s);
    wait(0ms);
    dismissDialog(u"Chia sẻ lên Facebook thành công."_s);
    EXPECT_FALSE(sees<ShareDialog>());
    ASSERT_EQ(platform.social.posts.size(), 1u);
    EXPECT_EQ(platform.social.posts[0].message, u"Ván này hay quá\nXem lại ván chơi: https://zelk.example/replay/77"_s);
    EXPECT_EQ(platform.social.posts[0].picture.size(), QSize(320, 200));
}

TEST_F(ShareJourney, AnEmptyMessageSharesTheLinkAndAFailureIsTold) {
    platform.social.postsSucceed = false;
    open();
    // Return sends only from within the message field, so this press must change nothing.
    press(Qt::Key_Return);
    EXPECT_TRUE(sees<ShareDialog>());
    tap(find<ShareDialog>()->txtMsg);
    press(Qt::Key_Return);
    wait(0ms);
    dismissDialog(u"Chia sẻ lên Facebook thất bại."_s);
    EXPECT_FALSE(sees<ShareDialog>());

    platform.social.postsSucceed = true;
    platform.social.signOut();
    open();
    tap(u"Chia sẻ"_s);
    wait(0ms);
    dismissDialog(u"Chia sẻ lên Facebook thành công."_s);
    // An empty message still keeps the line break that comes before the link.
    EXPECT_TRUE(platform.social.posts[0].message.startsWith(u"\nXem lại ván chơi: "_s));
    EXPECT_EQ(platform.social.permissions, QStringList{u"publish_actions"_s});
}

} // namespace
} // namespace zelk
