/*
 * Opens the profile from a seat at a table, for a player who is present and for one who has left,
 * and then checks the profile and the picture editor in a wide and a narrower window. The table
 * tests find the guest through the first seat beside the player and compare the popup with the
 * sandbox account.
 */
#include "app/Main.h"
#include "board/view/PlayerView.h"
#include "framework/Consts.h"
#include "room/view/profile/AvatarEditView.h"
#include "room/view/profile/ImagePickerChoiceView.h"
#include "room/view/profile/UserDetailView.h"
#include "room/view/shell/MyUserView.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

TEST(SeatProfile, ASeatedPlayerShowsWithTheLastPartOfTheAddress) {
    TableJourney app;
    const sandbox::Account& lan = app.guests[0].account;
    app.tap(app.seat(1)->avatar->ldrPicture);
    app.waitUntil([&] { return app.sees<UserDetailView>(); });
    app.settle();
    app.shot(u"UserDetailView-seat"_s);
    const UserDetailView* popup = app.find<UserDetailView>();
    EXPECT_EQ(popup->txtName->text(), lan.name);
    // Only the two low bytes of the address are shown. If its low 16 bits are 0x0507, the shift
    // and mask give 5, the mask alone gives 7, and the text ends in 5.7.
    EXPECT_EQ(popup->txtIP->text(),
              u"Địa chỉ IP:  xxx.xxx.%1.%2"_s.arg((lan.address() >> 8) & 0xFF).arg(lan.address() & 0xFF));
    EXPECT_TRUE(popup->btnReport->isShowing());
}

TEST(SeatProfile, AGonePlayersMarkOpensHisProfileToo) {
    TableJourney app;
    app.deal();
    const QString name = app.guests[0].account.name;
    // He leaves after the deal, and his seat then shows a mark that can be tapped in place of his
    // picture.
    app.guests[0].leave();
    app.waitUntil([&] { return app.seat(1)->avatar->status->isShowing(); });
    app.tap(app.seat(1)->avatar->status);
    app.waitUntil([&] { return app.sees<UserDetailView>(); });
    EXPECT_EQ(app.find<UserDetailView>()->txtName->text(), name);
}

TEST(ProfileScreens, FitOtherShapesOfWindow) {
    for (const QSize window : {QSize(1920, 1080), QSize(1024, 768)}) {
        Journey app({.window = window});
        const QString size = u"%1x%2"_s.arg(window.width()).arg(window.height());
        app.tap(app.root()->myView->ldrPicture);
        app.waitUntil([&] { return app.sees<UserDetailView>(); });
        app.settle();
        // The window size is part of the name, so the two passes don't write to the same
        // screenshot.
        app.shot(u"UserDetailView-"_s + size);
        app.tap(app.find<UserDetailView>()->ldrPicture);
        QImage portrait(QSize(900, 1200), QImage::Format_RGB32);
        portrait.fill(QColor(0x1F8A62));
        app.platform.device.pick = {DialogOutcome::Completed, portrait};
        app.tap(app.find<ImagePickerChoiceView>()->btnGallery);
        app.waitUntil([&] { return app.sees<AvatarEditView>(); });
        app.settle();
        app.shot(u"AvatarEditView-"_s + size);
        // The square stays whole on any canvas.
        const AvatarEditView* editor = app.find<AvatarEditView>();
        // The limits are canvas units, not window pixels, so they are the same for both windows.
        // The strip on the right is reserved for the buttons.
        EXPECT_LE(editor->anchor.right(), Consts::GAME_WIDTH - AvatarEditView::ButtonRangeWidth);
        EXPECT_LE(editor->anchor.bottom(), Consts::GAME_HEIGHT);
    }
}

} // namespace
} // namespace zelk
