#include "board/view/PlayerView.h"
#include "room/view/profile/UserDetailView.h"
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
    EXPECT_EQ(popup->txtIP->text(),
              u"Địa chỉ IP:  xxx.xxx.%1.%2"_s.arg((lan.address() >> 8) & 0xFF).arg(lan.address() & 0xFF));
    EXPECT_TRUE(popup->btnReport->isShowing());
}

} // namespace
} // namespace zelk
