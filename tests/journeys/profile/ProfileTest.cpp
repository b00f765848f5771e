/*
 * Drives the profile popup and the forms opened from it by taps, typing and key presses, against a
 * sandbox server whose accounts, replies and failures each test sets up. The shared fixture signs
 * the player in before a test body runs, and its helpers open a popup or the picture editor and
 * wait for it to appear. A change is then checked from several sides: the widgets, the client's
 * models, and the sandbox account or the requests that reached the web. Faked replies and device
 * answers have to be in place before the tap that uses them, and a popup pointer must be fetched
 * again once that popup has been replaced.
 */
#include "app/Main.h"
#include "components/Dialog.h"
#include "exchangedmoney/ExchangedMoneyListView.h"
#include "exchangedmoney/TransferViews.h"
#include "framework/IQZModal.h"
#include "framework/QZUtils.h"
#include "platform/injection/MediatorMap.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IReportService.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/profile/AvatarEditView.h"
#include "room/view/profile/ChangePassView.h"
#include "room/view/profile/GenderChoiceView.h"
#include "room/view/profile/ImagePickerChoiceView.h"
#include "room/view/profile/ReportView.h"
#include "room/view/profile/UserDetailView.h"
#include "room/view/ranking/TopView.h"
#include "room/view/shell/MyUserView.h"
#include "room/view/tutorial/HelpViews.h"
#include "support/Journey.h"

#include <QPainter>

namespace zelk {
namespace {

/// Red on the left half, blue on the right.
QImage twoColours(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    // The blue part takes the remainder instead of a second half, since a new QImage starts with
    // undefined pixels and an odd width would leave one column unpainted. For a width of 5, red
    // covers columns 0 and 1 and blue covers 2 to 4.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return image;
}

/// Reaches the mediator of a view, for what no control leads to.
struct MediatorOf : Actor {
    // Yields null when the view's mediator is of another class than M, so a caller that isn't sure
    // of the match should assert the result before using it.
    template <class M>
    M* of(const DisplayObject* view) const {
        return dynamic_cast<M*>(mediatorMap()->retrieveMediator(view));
    }
};

struct ProfileJourney : testing::Test, Journey {
    // Signing in is part of construction, and googletest builds the fixture anew for each test, so
    // every body starts with a player who is already signed in.
    ProfileJourney() : Journey({.begin = JourneyOptions::Begin::AtLogin}) { signIn(); }

    UserDetailView* popup() const { return find<UserDetailView>(); }

    // The popup appears only once the player's details have been fetched, hence the wait before
    // settling. The pointer is looked up last and is good for this popup alone: after it has
    // closed, open again and use the new one.
    UserDetailView* openOwn() {
        tap(root()->myView->ldrPicture);
        waitUntil([this] { return sees<UserDetailView>(); });
        settle();
        return popup();
    }

    /// As any opener does.
    void openPlayer(const sandbox::Account& account) { get<ViewedUser>()->open(QString::number(account.uid)); }

    // The device's answer is stored before the gallery button is tapped, because that tap consumes
    // it. The picture must be usable, as the wait is for an editor that an empty picture never
    // opens. The editor is returned unsettled, so a caller that takes a screenshot settles first.
    AvatarEditView* pickPicture(QImage picture) {
        platform.device.pick = {DialogOutcome::Completed, std::move(picture)};
        tap(openOwn()->ldrPicture);
        tap(find<ImagePickerChoiceView>()->btnGallery);
        waitUntil([this] { return sees<AvatarEditView>(); });
        return find<AvatarEditView>();
    }
};

TEST_F(ProfileJourney, MyOwnProfileOffersWhatIMayChange) {
    // Each figure is distinct, so a field showing the wrong statistic fails. The biggest win is
    // shortened on screen: 235'000 reads as 235k.
    player.record = {
        .games = 120, .wins = 48, .biggestWin = 235'000, .goingsOut = 7, .tron = 2, .dongHoa = 1, .kittiesWon = 5};
    UserDetailView* own = openOwn();
    shot(u"UserDetailView-own"_s);
    EXPECT_EQ(own->txtName->text(), player.name);
    EXPECT_TRUE(own->btnChangePass->isShowing() && own->btnGender->isShowing() && own->txtChangeAvatar->isShowing());
    EXPECT_FALSE(own->btnReport->isShowing() || own->btnBlockAvatar->isShowing() || own->btnAddFriend->isShowing());
    EXPECT_TRUE(own->imgVip->isShowing());
    EXPECT_EQ(own->txtUNhieu->text(), u"7 lần"_s);
    EXPECT_EQ(own->txtThangLon->text(), u"235k Bảo"_s);
    EXPECT_TRUE(sees(u"Chơi:  120    Thắng:  48"_s));
    EXPECT_TRUE(sees(u"Địa chỉ IP:  xxx.xxx."_s));

    tap(own->imgLevel);
    settle();
    EXPECT_TRUE(sees<ShowInfoLevel>());
    tap(find<ShowInfoLevel>()->btnClose);

    tap(own->imgVip);
    settle();
    EXPECT_TRUE(sees<VipPromotionView>());
    tap(find<VipPromotionView>()->btnClose);

    // The history opens above the profile.
    tap(u"Lịch Sử"_s);
    waitUntil([this] { return sees<ExchangedMoneyListView>(); });
    EXPECT_TRUE(get<IQZModal>()->isShown(own));
    // The history is taken away through the modal service, which leaves the profile beneath it
    // open for the second tap on the same button.
    get<IQZModal>()->hide(find<ExchangedMoneyListView>());
    // From here on the history request fails, so the next tap has to end in a message, with the
    // profile still showing.
    sandbox.web.fail(u"logs"_s);
    tap(u"Lịch Sử"_s);
    wait(0ms);
    dismissDialog(u"Không lấy được danh sách lịch sử từ hệ thống"_s);
    EXPECT_TRUE(sees<UserDetailView>());

    // With the merit for it, I give coins to an id of my choice.
    get<MyUserModel>()->gVO.vipScore = 250;
    // The score of 250 is above the 200 points that a transfer demands, so the tap leads to the
    // form and not to a refusal. The form replaces the profile, which is why the profile is opened
    // afresh after the form closes.
    tap(u"Tặng Bảo"_s);
    settle();
    EXPECT_TRUE(sees<TransferByIdView>());
    EXPECT_FALSE(sees<UserDetailView>());
    tap(find<TransferByIdView>()->btnClose);
    openOwn();

    // A tap on what is open asks for nothing more.
    const std::size_t asked = sandbox.web.requests(u"detail/"_s).size();
    // The earlier openings have made detail requests of their own, so the total is compared with
    // the count taken just before this call.
    openPlayer(player);
    EXPECT_EQ(sandbox.web.requests(u"detail/"_s).size(), asked);

    press(Qt::Key_Escape);
    EXPECT_FALSE(sees<UserDetailView>());
    // Closing must also clear the remembered uid, or the next tap on the same player would pass
    // for a tap on a profile that is still open.
    EXPECT_FALSE(get<ViewedUser>()->uid);
    // The name in the player bar opens it too.
    tap(root()->myView->txtName);
    waitUntil([this] { return sees<UserDetailView>(); });
}

TEST_F(ProfileJourney, APlayerShortOfMeritIsToldHowMuchHeLacksHoweverOddHisScore) {
    UserDetailView* own = openOwn();
    // The shortfall is 200 minus the score. A score of 150 lacks 50, while INT_MIN lacks 200 +
    // 2147483648 = 2147483848, which is more than an int can hold, so the subtraction has to be
    // done in a wider type.
    for (const auto& [score, lacking] : {std::pair{150, u"50"_s}, {INT_MIN, u"2147483848"_s}}) {
        get<MyUserModel>()->gVO.vipScore = score;
        tap(own->btnTransfer);
        dismissDialog(
            u"Bạn cần ít nhất 200 điểm công thần để có thể chuyển Bảo. Bạn còn thiếu %1 điểm để thực hiện thao "
            "tác này!"_s.arg(lacking));
    }
    EXPECT_FALSE(sees<TransferByIdView>());
}

TEST_F(ProfileJourney, AnotherPlayerCanBeReportedBlockedAndAskedToBeAFriend) {
    // The name contains a character that rich text would read as the start of a tag. The profile,
    // the amount form and the report form must all show it literally.
    sandbox::Account& lan = sandbox.accounts.add({.name = u"Lan <3"_s, .coins = 77'000, .vipScore = 1200});
    get<MyUserModel>()->gVO.vipScore = 150;
    openPlayer(lan);
    waitUntil([this] { return sees<UserDetailView>(); });
    settle();
    shot(u"UserDetailView-other"_s);
    UserDetailView* other = popup();
    EXPECT_EQ(other->txtName->text(), u"Lan <3"_s);
    EXPECT_FALSE(other->btnChangePass->isShowing() || other->btnGender->isShowing() ||
                 other->txtChangeAvatar->isShowing() || other->btnHistory->isShowing());
    EXPECT_FALSE(other->imgVip->isShowing());
    // Messaging is off, so there are no friends to add.
    EXPECT_FALSE(other->btnAddFriend->isShowing());

    // With 150 points the player is 50 short, and the refusal leaves the profile open for another
    // try.
    tap(u"Tặng Bảo"_s);
    dismissDialog(u"Bạn còn thiếu 50 điểm để thực hiện thao tác này!"_s);
    EXPECT_TRUE(sees<UserDetailView>());
    // Exactly 200 is enough: the limit is a minimum, not a value to be exceeded.
    get<MyUserModel>()->gVO.vipScore = 200;
    tap(u"Tặng Bảo"_s);
    settle();
    // The amount form for this player takes the profile's place.
    EXPECT_TRUE(sees(u"Lan <3"_s));
    EXPECT_TRUE(sees<TransferCoinView>());
    EXPECT_FALSE(sees<UserDetailView>());
    tap(find<TransferCoinView>()->btnClose);
    openPlayer(lan);
    waitUntil([this] { return sees<UserDetailView>(); });
    // The amount form closed the first popup, so the old pointer must not be used any more.
    other = popup();

    // The label follows the server, not the tap.
    sandbox.web.hold(u"block-ava"_s);
    // While the request is held the label must stay as it was. Restoring the route lets the reply
    // through, and only then does the button offer to show the avatar again.
    tap(other->btnBlockAvatar);
    EXPECT_EQ(other->btnBlockAvatar->label(), u"Chặn Ava"_s);
    sandbox.web.restore(u"block-ava"_s);
    wait(0ms);
    EXPECT_EQ(other->btnBlockAvatar->label(), u"Hiện Ava"_s);
    // Blocking is checked in the client's own service here, and the unblocking below in the
    // sandbox account, so both ends are known to follow the button.
    EXPECT_TRUE(get<IReportService>()->isBlockedAvatar(lan.uid));
    tap(other->btnBlockAvatar);
    wait(0ms);
    EXPECT_EQ(other->btnBlockAvatar->label(), u"Chặn Ava"_s);
    EXPECT_FALSE(player.blockedAvatars.contains(lan.uid));

    tap(u"Báo Cáo"_s);
    settle();
    shot(u"ReportView"_s);
    EXPECT_TRUE(sees(u"Bạn đang báo cáo người chơi: Lan <3"_s));
    // This label differs from the one tapped above only in the case of its last word. The
    // capitalised one opens the form from the profile and this one sends the form, so text lookups
    // have to be case-sensitive.
    tap(u"Báo cáo"_s);
    wait(0ms);
    // The form is sent with its preselected reason, which goes out as type 0. Reporting an avatar
    // also blocks it, as the changed button label shows.
    EXPECT_EQ(sandbox.web.requests(u"report"_s).back().json[u"tpe"].toInt(), 0);
    EXPECT_EQ(other->btnBlockAvatar->label(), u"Hiện Ava"_s);
    // An avatar that is hidden already is not reported again.
    tap(u"Báo Cáo"_s);
    tap(u"Báo cáo"_s);
    wait(0ms);
    EXPECT_EQ(sandbox.web.requests(u"report"_s).size(), 1u);

    // The name is reported on its own.
    tap(u"Báo Cáo"_s);
    tap(find<ReportView>()->cbReportType);
    tap(u"Tên tài khoản không hợp lệ."_s);
    tap(u"Báo cáo"_s);
    wait(0ms);
    // Asserted because the lines below read the last request: with only one sent, that would still
    // be the avatar report.
    ASSERT_EQ(sandbox.web.requests(u"report"_s).size(), 2u);
    EXPECT_EQ(sandbox.web.requests(u"report"_s).back().json[u"tpe"].toInt(), 1);
    // The message sent is a text of its own and not the label of the entry chosen in the list.
    EXPECT_EQ(sandbox.web.requests(u"report"_s).back().json[u"message"].toString(), u"Tên nick không hợp lệ"_s);
}

TEST_F(ProfileJourney, ARankedPlayerOpensFromTheRankings) {
    sandbox::Account& rich = sandbox.accounts.add({.name = u"Đại gia"_s, .coins = 90'000'000});
    tap(root()->btnRanking);
    wait(0ms);
    const Top* first = find<TopView>()->rows().front();
    // His 90 million coins should put him in the first row. Stopping here if they don't keeps the
    // later checks from running on somebody else's profile.
    ASSERT_EQ(first->uid, rich.uid);
    tap(first->txtName);
    waitUntil([this] { return sees<UserDetailView>(); });
    settle();
    shot(u"UserDetailView-ranking"_s);
    EXPECT_EQ(popup()->txtName->text(), u"Đại gia"_s);
    EXPECT_EQ(popup()->txtCoin->text(), u"90.000.000"_s);
    // Nothing tells the address of a ranked player.
    EXPECT_EQ(popup()->txtIP->text(), u"Địa chỉ IP:  xxx.xxx.0.0"_s);
}

TEST_F(ProfileJourney, EachPopupBelongsToItsOwnRequest) {
    sandbox::Account& lan = sandbox.accounts.add({.name = u"Lan"_s});
    sandbox::Account& hung = sandbox.accounts.add({.name = u"Hùng"_s});
    // Both replies are kept back so that two requests are under way together, and are then let out
    // one by one.
    sandbox.web.hold(u"detail/"_s);
    openPlayer(lan);
    openPlayer(hung);
    wait(0ms);
    sandbox.web.releaseOne(u"detail/"_s);
    wait(0ms);
    // The reply for the first player arrives when the second has already been asked for, so it
    // must open nothing.
    EXPECT_FALSE(sees<UserDetailView>());
    sandbox.web.releaseOne(u"detail/"_s);
    wait(0ms);
    EXPECT_EQ(popup()->uid, QString::number(hung.uid));
    EXPECT_EQ(popup()->txtName->text(), u"Hùng"_s);

    // The overdue debt asks for my own profile over it: it takes the other's place.
    sandbox.web.restore(u"detail/"_s);
    openPlayer(player);
    wait(0ms);
    // A count of exactly one shows that the new popup replaced the old one and wasn't stacked over
    // it, and that popup() below can mean no other.
    ASSERT_EQ(findAll<UserDetailView>().size(), 1u);
    EXPECT_EQ(popup()->txtName->text(), player.name);
    EXPECT_TRUE(get<ViewedUser>()->isViewingUser(QString::number(player.uid)));
}

TEST_F(ProfileJourney, AFailedOrEmptyDetailLetsTheNextTapAskAgain) {
    sandbox::Account& lan = sandbox.accounts.add({.name = u"Lan"_s});
    // The first pass makes the request fail, the second answers OK but without any details. Both
    // ask for the same player, so if the first failure left his uid behind, the second opening
    // would be skipped and its message would never come.
    for (const bool fails : {true, false}) {
        if (fails)
            sandbox.web.fail(u"detail/"_s);
        else
            sandbox.web.answer(u"detail/"_s, QJsonObject{{u"status"_s, u"OK"_s}});
        openPlayer(lan);
        wait(0ms);
        dismissDialog(u"Lỗi! Không lấy được thông tin người chơi"_s);
        EXPECT_FALSE(get<ViewedUser>()->uid);
        EXPECT_FALSE(sees<UserDetailView>());
    }
}

TEST_F(ProfileJourney, TheGenderChangesWhereverIAmShown) {
    openOwn();
    tap(popup()->btnGender);
    settle();
    shot(u"GenderChoiceView"_s);
    auto* choice = find<GenderChoiceView>();
    // The new account has no gender yet, so sending the form untouched is a request for what is
    // already set.
    EXPECT_TRUE(choice->radioNone->isSelected());
    // The gender that I have already is not sent.
    tap(u"Thay đổi"_s);
    EXPECT_TRUE(sandbox.web.requests(u"change-gender/"_s).empty());

    tap(choice->radioNu);
    // Counted just before the change, since opening the profile has fetched pictures too.
    const std::size_t pictures = sandbox.web.requests(u"/game/avatar"_s).size();
    tap(u"Thay đổi"_s);
    wait(0ms);
    EXPECT_FALSE(sees<GenderChoiceView>());
    // The picture that stands for a gender is fetched again, in the profile and in the player bar.
    EXPECT_EQ(sandbox.web.requests(u"/game/avatar"_s).size(), pictures + 2);
    // The sandbox account, the client's model and the text in the open popup each hold the gender
    // separately, so all three are checked.
    EXPECT_EQ(player.gender, u"F"_s);
    EXPECT_EQ(get<LdrModel>()->userVO->gender, u"F"_s);
    EXPECT_EQ(popup()->txtGender->text(), u"Nữ"_s);

    // A reply that comes after the popup has closed still counts.
    sandbox.web.hold(u"change-gender/"_s);
    tap(popup()->btnGender);
    tap(find<GenderChoiceView>()->radioNam);
    tap(u"Thay đổi"_s);
    // Waits until the loading cover has given up, so that the form's close button can be tapped
    // while the request is still unanswered.
    wait(LoadingProgress::LONGEST_WAIT);
    tap(find<GenderChoiceView>()->btnClose);
    sandbox.web.restore(u"change-gender/"_s);
    wait(0ms);
    EXPECT_EQ(get<LdrModel>()->userVO->gender, u"M"_s);
    EXPECT_EQ(popup()->txtGender->text(), u"Nam"_s);

    sandbox.web.fail(u"change-gender/"_s);
    tap(popup()->btnGender);
    tap(find<GenderChoiceView>()->radioNu);
    tap(u"Thay đổi"_s);
    wait(0ms);
    dismissDialog(u"Đổi giới tính thất bại"_s);
    // After a failure the form stays open, so the choice can be sent again.
    EXPECT_TRUE(sees<GenderChoiceView>());
}

TEST_F(ProfileJourney, ANewPasswordIsCheckedSentAndRemembered) {
    openOwn();
    tap(u"Mật Khẩu"_s);
    auto* form = find<ChangePassView>();
    settle();
    // The added text is 32 characters long by itself, so the whole is past 25 whatever the base
    // password is. The field has to accept it uncut, or the old password could never match.
    const QString current = password + u"-and-a-great-deal-longer-than-25"_s;
    player.setPassword(current);
    // The new current password goes both to the account and to the remembered value. The client
    // replaces the remembered one only if it belongs to this login, as the test after this one
    // shows.
    QZUtils::setPass(current);
    type(form->oldPass, current);
    EXPECT_EQ(form->oldPass->text(), current);
    // Five characters, one below the minimum of six, and the same in both fields, so that only the
    // length can be at fault.
    type(form->newPass, u"hoa12"_s);
    type(form->newPassConfirm, u"hoa12"_s);
    shot(u"ChangePassView"_s);
    tap(form->btnChange);
    dismissDialog(u"Mật khẩu mới phải có từ 6 kí tự trở lên"_s);
    // Escape in a field of the form leaves the profile beneath alone.
    tap(form->newPass);
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees<UserDetailView>());
    // Neither the short password nor the Escape may have caused a request, as the length is
    // checked on the client.
    EXPECT_TRUE(sandbox.web.requests(u"change-pass"_s).empty());

    type(form->newPass, u"sen hong 9"_s);
    type(form->newPassConfirm, u"sen hong 9"_s);
    tap(form->btnChange);
    wait(0ms);
    dismissDialog(u"Thay đổi mật khẩu thành công."_s);
    EXPECT_FALSE(sees<ChangePassView>());
    EXPECT_TRUE(player.hasPassword(u"sen hong 9"_s));
    EXPECT_EQ(QZUtils::pass(), u"sen hong 9"_s);
}

TEST_F(ProfileJourney, APasswordChangedForAnotherLoginIsNotRemembered) {
    // The remembered password now differs from the one this player signs in with, as it would if
    // it belonged to another account.
    QZUtils::setPass(u"someone else's"_s);
    openOwn();
    tap(u"Mật Khẩu"_s);
    auto* form = find<ChangePassView>();
    type(form->oldPass, password);
    type(form->newPass, u"sen hong 9"_s);
    type(form->newPassConfirm, u"sen hong 9"_s);
    sandbox.web.hold(u"change-pass"_s);
    tap(form->btnChange);
    // The form is closed while its request is held. The result must still be announced when the
    // reply arrives.
    tap(form->btnClose);
    sandbox.web.restore(u"change-pass"_s);
    wait(0ms);
    dismissDialog(u"Thay đổi mật khẩu thành công."_s);
    EXPECT_EQ(QZUtils::pass(), u"someone else's"_s);
}

TEST_F(ProfileJourney, APictureIsMovedZoomedCutAndShownEverywhere) {
    AvatarEditView* editor = pickPicture(twoColours({1600, 800}));
    settle();
    // Scaled to the square's height, and centred in the area left of the buttons.
    EXPECT_EQ(editor->anchor, QRectF(160, 50, 520, 520));
    // The picture is 800 high and the square 520, a factor of 0.65, so the width becomes 1600 ×
    // 0.65 = 1040. That is twice the square, and each colour fills exactly one square's width.
    EXPECT_EQ(editor->bmp->width(), 1040);
    shot(u"AvatarEditView"_s);

    // Zooming out stops at the first fit; a drag past the square's edge is pulled back.
    wheel(editor->bmp, -3);
    EXPECT_EQ(editor->imageView->scaleX(), 1);
    drag(QPointF(420, 310), QPointF(820, 310));
    // The drag asks for 400 to the right, but the picture's left edge may go no further than the
    // square's own left edge at 160, or a gap would open inside the cut.
    EXPECT_EQ(editor->imageView->x(), 160);
    wheel(editor->bmp, 4);
    EXPECT_GT(editor->imageView->scaleX(), 1.4);
    // The same limit holds after zooming in: the left edge may lie outside the square but never
    // within it.
    EXPECT_LE(editor->imageView->x(), 160);

    tap(editor->btnOk);
    wait(0ms);
    EXPECT_FALSE(sees<AvatarEditView>());
    const QImage uploaded = QImage::fromData(player.avatar, "JPEG");
    // The size is asserted before any pixel is read. The two points lie 20 pixels in from opposite
    // corners, since 196 - 20 = 176, and the red only has to exceed 200 because JPEG doesn't keep
    // colours exactly.
    ASSERT_EQ(uploaded.size(), QSize(196, 196));
    // The square held the left edge of the red half.
    for (const QPoint point : {QPoint(20, 20), QPoint(176, 176)})
        EXPECT_GT(qRed(uploaded.pixel(point)), 200) << point.x();
    // A date other than zero stands for a picture of the player's own; deleting the picture sets
    // it back to zero.
    EXPECT_GT(get<LdrModel>()->myAvatarDate, 0);
    EXPECT_TRUE(sees<UserDetailView>());
    EXPECT_FALSE(popup()->ldrPicture->picture().isNull());
    EXPECT_EQ(root()->myView->ldrPicture->picture().toImage().pixelColor(32, 32).red() > 200, true);
}

TEST_F(ProfileJourney, ARefusedUploadLeavesThePictureWhereItWas) {
    AvatarEditView* editor = pickPicture(twoColours({600, 900}));
    // A portrait picture is scaled to the square's width.
    EXPECT_EQ(editor->bmp->width(), 520);
    // The scaled height is 900 × 520 / 600 = 780, which is 260 more than the square, so this
    // picture has room to move up and down but none sideways.
    drag(QPointF(420, 310), QPointF(420, 200));
    const double y = editor->imageView->y();
    // A refusal shows the reason given by the server, while the failed request further down shows
    // a fixed text. The editor keeps its picture and position in both cases, so the upload can be
    // tried again.
    sandbox.web.answer(u"upload-avatar"_s, QJsonObject{{u"status"_s, u"KO"_s}, {u"reason"_s, u"Ảnh quá lớn"_s}});
    tap(editor->btnOk);
    wait(0ms);
    dismissDialog(u"Ảnh quá lớn"_s);
    EXPECT_TRUE(sees<AvatarEditView>());
    EXPECT_EQ(editor->imageView->y(), y);
    sandbox.web.fail(u"upload-avatar"_s);
    tap(editor->btnOk);
    wait(0ms);
    dismissDialog(u"Đổi Avatar thất bại"_s);
    tap(editor->btnBack);
    EXPECT_FALSE(sees<AvatarEditView>());
}

TEST_F(ProfileJourney, ThePictureGoesBackToTheDefault) {
    // The account gets some bytes to begin with, so that finding it empty afterwards proves the
    // deletion. They aren't an image, and the profile has to open regardless.
    player.avatar = QByteArray("not a picture");
    // Set before the choice is opened, which then shows the gallery button disabled, while
    // deleting remains possible.
    platform.device.hasGallery = false;
    tap(openOwn()->ldrPicture);
    settle();
    shot(u"ImagePickerChoiceView"_s);
    auto* choice = find<ImagePickerChoiceView>();
    EXPECT_FALSE(choice->btnGallery->isEnabled());
    tap(choice->btnDelete);
    wait(0ms);
    EXPECT_FALSE(sees<ImagePickerChoiceView>());
    EXPECT_TRUE(player.avatar.isEmpty());
    EXPECT_EQ(get<LdrModel>()->myAvatarDate, 0);
}

TEST_F(ProfileJourney, APictureThatCannotBeUsedOpensNoEditor) {
    // The picker reports success but delivers a null image. The taps are written out because
    // pickPicture would wait for an editor that never comes.
    platform.device.pick = {DialogOutcome::Completed, QImage()};
    tap(openOwn()->ldrPicture);
    tap(find<ImagePickerChoiceView>()->btnGallery);
    wait(0ms);
    EXPECT_FALSE(sees<AvatarEditView>());
    EXPECT_TRUE(sees<ImagePickerChoiceView>());
}

TEST_F(ProfileJourney, TheCameraOpensTheEditorOnlyWithLeave) {
    tap(openOwn()->ldrPicture);
    auto* choice =
        root()->injector()->instantiate<MediatorOf>()->of<ImagePickerChoiceMediator>(find<ImagePickerChoiceView>());
    // The cast gives null if the view has another mediator, and everything below goes through this
    // pointer.
    ASSERT_TRUE(choice);
    platform.device.hasCamera = true;
    platform.device.photo = {DialogOutcome::Completed, twoColours({300, 300})};
    platform.device.grantsPermissions = false;
    // With permission refused no editor opens. The choice remains, so the same mediator can be
    // asked again once permission is granted.
    choice->takePhoto();
    wait(0ms);
    EXPECT_FALSE(sees<AvatarEditView>());

    platform.device.grantsPermissions = true;
    choice->takePhoto();
    waitUntil([this] { return sees<AvatarEditView>(); });
    EXPECT_TRUE(platform.device.granted.contains(Permission::Camera));
    EXPECT_FALSE(sees<ImagePickerChoiceView>());
    // A picture smaller than the square is enlarged to fill it, here from 300 to 520.
    EXPECT_EQ(find<AvatarEditView>()->bmp->width(), 520);
}

TEST_F(ProfileJourney, ALoanAndItsRepaymentCloseThePopupAndTellTheBalance) {
    // Looks the mediator up on every call, because the popup is closed and reopened between the
    // steps and each new popup has its own.
    const auto loanMediator = [this] {
        return root()->injector()->instantiate<MediatorOf>()->of<UserDetailMediator>(popup());
    };
    player.vipScore = 600;
    sandbox.accounts.setCoins(player, 6'000'000);
    // The sandbox account and the client's model hold the coins separately, so both start from the
    // same sum, which is above the 5.000.000 limit.
    get<MyUserModel>()->updateGameData(6'000'000, 0);
    openOwn();
    // A tenth of the grade's 50.000.000 may be held at the most.
    loanMediator()->onBorrow();
    dismissDialog(u"Số Bảo của bạn phải nhỏ hơn 5.000.000\n(1/10 số Bảo sẽ được vay)"_s);
    EXPECT_TRUE(sees<UserDetailView>());

    // The new sum is set on the server only. Closing and reopening the profile loads it, and
    // 4.000.000 is below the limit.
    sandbox.accounts.setCoins(player, 4'000'000);
    press(Qt::Key_Escape);
    openOwn();
    loanMediator()->onBorrow();
    wait(0ms);
    // The loan is added to what was held: 4.000.000 + 50.000.000 = 54.000.000.
    dismissDialog(u"Giao dịch thành công.\n Số Bảo của bạn là: 54.000.000 Bảo"_s);
    EXPECT_FALSE(sees<UserDetailView>());
    EXPECT_NE(player.debtCode, 0);

    // A debtor may not give coins away, whatever the grade.
    get<MyUserModel>()->gVO.debtCode = player.debtCode;
    // The transfer button goes by the client's model. The score of 600 clears the 200 points
    // needed, which leaves the debt as the only reason to refuse.
    get<MyUserModel>()->gVO.vipScore = player.vipScore;
    openOwn();
    tap(u"Tặng Bảo"_s);
    dismissDialog(u"Giao dịch thất bại\nBạn đang nợ Bảo"_s);
    press(Qt::Key_Escape);

    // The debt costs a quarter more.
    openOwn();
    // Repaying takes 50.000.000 × 1.25 = 62.500.000, and the 54.000.000 left from the loan fall
    // short of it.
    loanMediator()->onRepay();
    dismissDialog(u"Số Bảo của bạn phải lớn hơn 62.500.000 mới được trả Bảo"_s);
    sandbox.accounts.setCoins(player, 70'000'000);
    press(Qt::Key_Escape);
    openOwn();
    loanMediator()->onRepay();
    wait(0ms);
    // What remains is 70.000.000 - 62.500.000 = 7.500.000.
    dismissDialog(u"Giao dịch thành công.\n Số Bảo của bạn là: 7.500.000 Bảo"_s);
    EXPECT_EQ(player.debtCode, 0);
}

} // namespace
} // namespace zelk
