#include "app/Main.h"
#include "components/Dialog.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/ViewedUser.h"
#include "room/view/profile/UserDetailView.h"
#include "room/view/shell/MyUserView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

struct ProfileJourney : testing::Test, Journey {
    ProfileJourney() : Journey({.begin = JourneyOptions::Begin::AtLogin}) {
        sandbox.web.hold(u"detail/"_s);
        sandbox.web.restore(u"detail/"_s);
        signIn();
    }

    UserDetailView* openOwn() {
        tap(root()->myView->ldrPicture);
        waitUntil([this] { return sees<UserDetailView>(); });
        settle();
        return find<UserDetailView>();
    }
};

TEST_F(ProfileJourney, MyOwnProfileOffersWhatIMayChange) {
    player.record = {
        .games = 120, .wins = 48, .biggestWin = 235'000, .goingsOut = 7, .tron = 2, .dongHoa = 1, .kittiesWon = 5};
    UserDetailView* popup = openOwn();
    shot(u"UserDetailView-own"_s);
    EXPECT_EQ(popup->txtName->text(), player.name);
    EXPECT_TRUE(popup->btnChangePass->isShowing());
    EXPECT_TRUE(popup->txtChangeAvatar->isShowing());
    EXPECT_FALSE(popup->btnReport->isShowing() || popup->btnBlockAvatar->isShowing() ||
                 popup->btnAddFriend->isShowing());
    EXPECT_EQ(popup->txtUNhieu->text(), u"7 lần"_s);
    EXPECT_EQ(popup->txtThangLon->text(), u"235k Bảo"_s);
    EXPECT_TRUE(sees(u"Chơi:  120    Thắng:  48"_s));

    press(Qt::Key_Escape);
    EXPECT_FALSE(sees<UserDetailView>());
    EXPECT_FALSE(get<ViewedUser>()->uid);
}

} // namespace
} // namespace zelk
