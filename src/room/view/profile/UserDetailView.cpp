/*
 * Builds a player's profile popup from data already fetched and runs its buttons. The view's
 * constructor keeps the JSON, uid and IP and sets placeholders; when the mediator registers, it
 * wires the listeners, picks the buttons to show by isOwn(), and has fill() parse the JSON into
 * `detail_` and write it to the controls. Later signals refresh single controls instead of
 * refilling everything. Transfers are judged by the viewer's own account in `me_`, loans by the
 * shown player's in `detail_`.
 */
#include "room/view/profile/UserDetailView.h"

#include "components/Dialog.h"
#include "exchangedmoney/OpenExchangedMoneyList.h"
#include "exchangedmoney/TransferViews.h"
#include "framework/AppMsg.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"
#include "friend/FriendData.h"
#include "platform/display/Stage.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IApi.h"
#include "room/services/IMqttService.h"
#include "room/services/IReportService.h"
#include "room/view/payment/PromotionViews.h"
#include "room/view/profile/ChangePassView.h"
#include "room/view/profile/GenderChoiceView.h"
#include "room/view/profile/ImagePickerChoiceView.h"
#include "room/view/profile/ReportView.h"
#include "room/view/tutorial/HelpViews.h"

namespace zelk {
namespace {

// Used to work out the shortfall in the refusal of a transfer. Whether a transfer is allowed is
// decided by the grade's `transferable`, and the message spells the 200 out itself.
constexpr int TRANSFER_MERIT = 200;
constexpr int STAT_COLUMN = 128;

} // namespace

// A stem "profile/vip" with a count of 10 loads "profile/vip_1" to "profile/vip_10", so the frame
// number equals the picture's number.
FramePicture::FramePicture(QString stem, int count) {
    for (int frame = 1; frame <= count; ++frame)
        addFrame(make<Bitmap>(Picture::named(u"%1_%2"_s.arg(stem).arg(frame))));
    gotoAndStop(1);
}

UserDetailView::UserDetailView(QJsonValue detail, QString playerUid, qint64 playerIp)
    : PopupZelk(675, 500, u"Thông Tin Người Chơi"_s), data(std::move(detail)), uid(std::move(playerUid)), ip(playerIp) {
    bgInner->setVisible(false);
    changeAvatarStrip->graphics().drawRect({0, 0, 101, 22}, QColor(0, 0, 0, 150));
    txtName->setText(u"Đang lấy thông tin người chơi"_s);
    // Lets the field take the width of its text, which fill() measures to size the plate behind
    // it.
    txtLevel->setAutoSize(AutoSize::Left);
}

// Columns count from 0 and leave 4 pixels between texts: column 2 starts at 20 + 2 * 128 = 276 and
// ends at 400, and column 3 starts at 404.
ChildLayout UserDetailView::statLayout(int column) {
    return {.x = 20.0 + column * STAT_COLUMN,
            .y = 388,
            .width = 124,
            .height = 22,
            .css = "font=Tahoma;size=15;bold=true;color=0x472108;align=center"};
}

void UserDetailView::updateInfo(const UserGameVO& gVO) {
    const auto times = [](int count) { return QString::number(count) + u" lần"_s; };
    txtUNhieu->setText(times(gVO.uMax));
    txtUTron->setText(times(gVO.uTron));
    txtUDongHoa->setText(times(gVO.uDongHoa));
    txtBatGa->setText(times(gVO.batGa));
    txtThangLon->setText(QZUtils::coin2Txt(gVO.maxWin) + u" Bảo"_s);
    // Each bar gets the value with both ends of its range, so it shows progress within the current
    // level or grade and not from zero.
    progressLevel->setPercent(gVO.exp, gVO.minExpLevel(), gVO.maxExpLevel());
    progressVip->setPercentVip(gVO.vipScore, gVO.vip().scoreMin, gVO.vip().scoreMax);
}

void UserDetailMediator::onRegister() {
    shown_ = view();
    avatarChangeSignal_->add(this, &UserDetailMediator::onAvatarChanged);
    identityChangedSignal_->add(this, &UserDetailMediator::onIdentityChanged);
    // Listens on the stage, so that Escape also works when no control inside the popup is the
    // target.
    view()->stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        // Typing in a popup above this one is none of its business.
        const DisplayObject* target = event.targetObject();
        if (event.key == Qt::Key_Escape && (target == view()->stage() || view()->contains(target)))
            close();
    });

    UserDetailView* v = view();
    addClickListener(v->btnTransfer, &UserDetailMediator::onTransfer);
    // The history opens above this popup, which stays.
    addClickListener(v->btnHistory, [this] { openExchangedMoneyListSignal_->dispatch(); });
    addClickListener(v->btnAddFriend, &UserDetailMediator::onAddFriend);
    addClickListener(v->btnBlockAvatar, &UserDetailMediator::onBlockAvatar);
    addClickListener(v->btnBorrow, &UserDetailMediator::onBorrow);
    addClickListener(v->btnRepay, &UserDetailMediator::onRepay);
    addClickListener(v->btnChangePass, [this] { modal_->show(make<ChangePassView>(), mediatorMap()); });
    addClickListener(v->btnGender, [this] { modal_->show(make<GenderChoiceView>(), mediatorMap()); });
    // The name is read at the click, so a change received since the popup opened is included.
    addClickListener(v->btnReport,
                     [this] { modal_->show(make<ReportView>(view()->uid, view()->txtName->text()), mediatorMap()); });
    v->imgLevel->setButtonMode(true);
    addClickListener(v->imgLevel, [this] { modal_->show(make<ShowInfoLevel>(), mediatorMap()); });
    v->imgVip->setButtonMode(true);
    addClickListener(v->imgVip, [this] { modal_->show(make<VipPromotionView>(), mediatorMap()); });
    // Shared by the picture and the label over it. The label is hidden on other players' profiles
    // but the picture is not, hence the ownership test at the click.
    const auto changeAvatar = [this] {
        if (isOwn())
            modal_->show(make<ImagePickerChoiceView>(), mediatorMap());
    };
    addClickListener(v->ldrPicture, changeAvatar);
    addClickListener(v->txtChangeAvatar, changeAvatar);

    applyVisibility();
    showBlockLabel();
    // Both stay disabled until fill() has parsed the profile, which enables them for other
    // players. Moving these lines after fill() would leave them disabled.
    v->btnBlockAvatar->setEnabled(false);
    v->btnReport->setEnabled(false);
    fill();
}

void UserDetailMediator::onRemove() {
    // Another profile may have registered before this one is removed; its pointer must then stay.
    if (shown_ == view())
        shown_ = nullptr;
    // A request for someone else may have superseded this popup's.
    if (viewedUser_->isViewingUser(view()->uid))
        viewedUser_->setViewingNoneUser();
}

bool UserDetailMediator::isOwn() const {
    return view()->uid == me_->uid;
}

// Several buttons share a position, for example btnChangePass and btnBlockAvatar. Showing one on
// the player's own profile and the other on the rest keeps them from overlapping, so a new
// condition must keep such pairs exclusive.
void UserDetailMediator::applyVisibility() {
    UserDetailView* v = view();
    const bool own = isOwn();
    const bool review = ldrModel_->isShowOrHideForReview();
    v->btnTransfer->setVisible(review);
    v->btnHistory->setVisible(own && review);
    v->btnChangePass->setVisible(own);
    v->btnGender->setVisible(own);
    v->txtChangeAvatar->setVisible(own);
    v->changeAvatarStrip->setVisible(own);
    v->ldrPicture->setButtonMode(own);
    v->btnReport->setVisible(!own);
    v->btnBlockAvatar->setVisible(!own);
    // Needs the friend data as well, without which onAddFriend() could do nothing.
    v->btnAddFriend->setVisible(!own && ldrModel_->friendVO);
    v->btnBorrow->setVisible(false);
    v->btnRepay->setVisible(false);
}

void UserDetailMediator::fill() {
    UserDetailView* v = view();
    v->txtIP->setText(QZUtils::isMod(v->uid) ? u"Moderator!"_s : u"Địa chỉ IP:  "_s + QZUtils::long2IP(v->ip));
    v->txtId->setHtmlText(u"ID:  <b>"_s + v->uid + u"</b>"_s);

    // `who` and `game` refer into `detail_`, so it must not be replaced while they are in use. The
    // loan methods read it again later.
    detail_.emplace(v->data);
    const UserContainerVO& who = detail_->cVO;
    const UserGameVO& game = detail_->gVO;
    v->txtName->setText(who.name);
    v->txtGender->setText(who.getGender());
    v->ldrPicture->setUser(v->uid.toInt());
    v->txtCoin->setText(QZUtils::insertCommas(game.coin));
    if (isOwn()) {
        v->btnRepay->setEnabled(false);
    } else {
        v->btnBlockAvatar->setEnabled(true);
        v->btnReport->setEnabled(true);
    }

    // Depends on who is looking, not on whose profile it is: the viewer's own uid is what
    // showVip() is asked about.
    const bool showVip = isOwn() || QZUtils::showVip(me_->uid);
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{v->imgVip, v->lblKmNap, v->lblChuyenBao, v->progressVip})
        part->setVisible(showVip);

    // The order of these steps matters, as each measures the one before. A text 60 wide makes the
    // plate 68, and with the plate at x 90 the level name starts at 90 + 68 + 10 = 168.
    v->txtLevel->setText(u"Cấp "_s + QString::number(game.level()));
    v->bgLevel->setWidth(v->txtLevel->width() + 8);
    v->txtChucSac->setText(game.levelName());
    v->txtChucSac->setX(v->bgLevel->x() + v->bgLevel->width() + 10);
    v->imgLevel->gotoAndStop(game.levelIcon());
    // Grade ids start from 0 and frames from 1, so id 0 shows frame 1.
    v->imgVip->gotoAndStop(game.vip().id + 1);
    v->txtTotal->setHtmlText(QZMsg::join(AppMsg::USERSTATS, game.total, game.win));
    v->lblKmNap->setHtmlText(u"KM Nạp: <b>"_s + game.vip().kmNap + u"</b>"_s);
    v->lblChuyenBao->setText(game.vip().transferable ? u"Được chuyển Bảo"_s : u"Không được chuyển Bảo"_s);
    v->updateInfo(game);
}

void UserDetailMediator::showBlockLabel() {
    view()->btnBlockAvatar->setLabel(reportService_->isBlockedAvatar(view()->uid.toInt()) ? u"Hiện Ava"_s
                                                                                          : u"Chặn Ava"_s);
}

// The player's own profile is skipped because its block button is hidden.
void UserDetailMediator::onAvatarChanged(int uid, int) {
    // The picture reloads by itself.
    if (uid == view()->uid.toInt() && !isOwn())
        showBlockLabel();
}

// The signal may concern another player than the one shown, so the uid is compared first.
void UserDetailMediator::onIdentityChanged(const UserContainerVO& user) {
    if (user.uid != view()->uid)
        return;
    view()->txtName->setText(user.name);
    view()->txtGender->setText(user.getGender());
    view()->ldrPicture->reload();
}

void UserDetailMediator::onTransfer() {
    // The viewer pays, so grade and debt are taken from their account even on someone else's
    // profile. The grade is tested before the debt, and a viewer who fails both hears about the
    // grade alone.
    const UserGameVO& mine = me_->gVO;
    if (!mine.vip().transferable) {
        // A score of 150 gives 200 - 150 = 50 points missing.
        dialog_->show(u"Bạn cần ít nhất 200 điểm công thần để có thể chuyển Bảo. Bạn còn thiếu "_s +
                      QString::number(qint64(TRANSFER_MERIT) - mine.vipScore) + u" điểm để thực hiện thao tác này!"_s);
        return;
    }
    if (mine.debt() != 0) {
        dialog_->show(QZMsg::HasDebt);
        return;
    }
    // One's own profile names no recipient, so that form is opened without one; the other is given
    // the shown player's uid and name.
    if (isOwn())
        modal_->show(make<TransferByIdView>(), mediatorMap());
    else
        modal_->show(make<TransferCoinView>(view()->uid, view()->txtName->text()), mediatorMap());
    close();
}

void UserDetailMediator::onAddFriend() {
    const int f = view()->uid.toInt();
    FriendData* friends = ldrModel_->friendVO.get();
    if (!friends)
        return;
    // An existing friend, a request received from this player and one already sent to them are all
    // refused with the same message, and nothing is sent.
    if (friends->find(f) || friends->hasRequestFrom(f) || friends->sentReqFriendUids.contains(f)) {
        dialog_->show(u"Không thể gửi yêu cầu khi đã là bạn."_s);
        return;
    }
    mqttService_->requestFriend(f);
}

void UserDetailMediator::onBlockAvatar() {
    // The same call is made whichever label the button bears; the label is then read back from the
    // service.
    reportService_->blockAvatar(view()->uid.toInt());
    showBlockLabel();
}

// A reply that isn't ok, or whose `result` is not a number, counts as a failure. The codes of IApi
// have their own messages; of the other values, negative ones fail and the rest are shown as an
// amount, so 1500000 is reported as a success with that sum.
QString loanResultText(const ApiReply& reply) {
    if (!reply.isOk() || !reply[u"result"].isDouble())
        return QZMsg::TransactionFail;
    const qint64 result = Json::toLong(reply[u"result"]);
    switch (result) {
    case IApi::NoRight: return QZMsg::NoRight;
    case IApi::NoCoin: return QZMsg::NoCoin;
    case IApi::HasDebt: return QZMsg::HasDebt;
    case IApi::HasCoin: return QZMsg::HasCoin;
    case IApi::NoDebt: return QZMsg::NoDebt;
    default:
        return result < 0 ? QZMsg::TransactionFail
                          : QZMsg::join(QZMsg::TransactionSucess, QZUtils::insertCommas(result));
    }
}

namespace {

/// The popup closes first; the answer comes to the message box, whether or not a popup is still there.
ApiCallbacks loanCallbacks(Scope* owner, IQZModal* modal, Ref<UserDetailView> popup, Dialog* dialog) {
    // The handlers own a reference to the popup, which keeps it alive until the reply even if it
    // has been closed meanwhile.
    return {owner,
            [modal, popup, dialog](const ApiReply& reply) {
                modal->hide(popup);
                dialog->show(loanResultText(reply));
            },
            [modal, popup, dialog] {
                modal->hide(popup);
                dialog->show(QZMsg::TransactionFail);
            }};
}

} // namespace

void UserDetailMediator::onBorrow() {
    // A grade with `debt` 10,000,000 gives a threshold of 1,000,000; holding exactly that much
    // still passes, one more is refused.
    const qint64 threshold = detail_->gVO.vip().debt / 10;
    if (detail_->gVO.coin > threshold) {
        dialog_->show(QZMsg::join(QZMsg::OverCoin2Borrow, QZUtils::insertCommas(threshold)));
        return;
    }
    api_->borrowCoin(loanCallbacks(eventDispatcher(), modal_.get(), Ref(view()), dialog_.get()));
}

void UserDetailMediator::onRepay() {
    const qint64 debt = detail_->gVO.debt();
    // The surcharge is a quarter of the debt, capped at MaxRemain. A debt of 100,000,000 needs
    // 125,000,000; one of 400,000,000 needs 450,000,000 instead of 500,000,000. The cap takes over
    // above 200,000,000.
    const qint64 needed = std::min(debt * 5 / 4, debt + MaxRemain);
    if (detail_->gVO.coin < needed) {
        dialog_->show(QZMsg::join(QZMsg::NoCoin2Pay, QZUtils::insertCommas(needed)));
        return;
    }
    api_->repayCoin(loanCallbacks(eventDispatcher(), modal_.get(), Ref(view()), dialog_.get()));
}

} // namespace zelk
