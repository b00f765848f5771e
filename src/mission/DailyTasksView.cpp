/*
 * Draws the daily task panel from one JSON status and sends the claims for its rewards. isComplete
 * tests a status for all the tiers, and the constructor turns it into tier entries, tier items and
 * bar fills, taking positions and clips from the fixed TierRow tables. A claim disables its button
 * before the request goes out, and the reply leads to the reward clip or gives the button back.
 * The callbacks hold their view by Ref and change it only while it is on the stage, since a reply
 * can come after the panel has gone.
 */
#include "mission/DailyTasksView.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

// The DAY arrays are read with one shared index, as are the WEEK arrays, so a tier added to one
// needs an entry in its siblings. Clip numbers are not thresholds: the tier at 20 points flashes
// clip 40.
constexpr int DAY_THRESHOLDS[]{20, 50, 100, 200, 400};
constexpr double DAY_LABEL_X[]{115, 221, 325, 434, 542};
constexpr int DAY_CLIPS[]{40, 60, 100, 200, 400};
constexpr int WEEK_THRESHOLDS[]{600, 1200, 2000, 2800};
constexpr double WEEK_LABEL_X[]{140, 265, 390, 535};
constexpr int WEEK_CLIPS[]{500, 1000, 2000, 5000};
constexpr int CHEST_CLIP = 200;
constexpr int CHEST_GIFT = 2;
/// Where the bars begin in the panel.
constexpr double BAR_X = 75;
constexpr Millis CLIP_TIME = 500ms;
constexpr int CLAIMABLE = 1;
constexpr int CLAIMED = 2;
constexpr Rgb CLAIMED_GREY = 0x8A8680;
constexpr Rgb REWARD = 0xA8741E;

const QString FAILED = u"Có lỗi xảy ra, vui lòng thử lại sau."_s;

QString bold(const QString& text) {
    return u"<b><font color='#B3261E'>"_s + text + u"</font></b>"_s;
}

bool isTier(const QJsonValue& entry) {
    return entry.isObject() && Json::isPresent(entry[u"a"]) && Json::isPresent(entry[u"s"]);
}

// A list longer than size passes too, but every entry in it must be a tier, the surplus ones
// included.
bool isTierList(const QJsonValue& list, int size) {
    if (!list.isArray() || list.toArray().size() < size)
        return false;
    for (const QJsonValue entry : list.toArray())
        if (!isTier(entry))
            return false;
    return true;
}

} // namespace

const TierRow TierRow::DAY{DAY_THRESHOLDS, DAY_LABEL_X, 15, DAY_CLIPS, 0};
const TierRow TierRow::WEEK{WEEK_THRESHOLDS, WEEK_LABEL_X, 20, WEEK_CLIPS, 1};

TierEntry TierEntry::from(const QJsonValue& entry) {
    return {Json::toLong(entry[u"a"]), Json::toInt(entry[u"s"])};
}

// Interpolates between the tier markers, because the tiers are not evenly spaced in points. For
// DAY the markers lie at 55, 161 and 265 for 20, 50 and 100 points, so 75 points fill 161 + 104 *
// 25 / 50 = 213. The last marker is at 482, but reaching its 400 points fills the whole 500.
double TierRow::fill(int points) const {
    const std::size_t last = thresholds.size() - 1;
    if (points <= 0)
        return 0;
    if (points >= thresholds[last])
        return TierProgressBar::FULL;
    const auto marker = [this](std::size_t k) { return labelX[k] + markerOffset - BAR_X; };
    // The double comes first in the product; points / thresholds[0] on its own would be an integer
    // division and give 0.
    if (points < thresholds[0])
        return marker(0) * points / thresholds[0];
    std::size_t k = 1;
    // Needs no bound, as the check above leaves points below the last threshold.
    while (points >= thresholds[k])
        ++k;
    return marker(k - 1) +
           (marker(k) - marker(k - 1)) * (points - thresholds[k - 1]) / (thresholds[k] - thresholds[k - 1]);
}

TierProgressBar::TierProgressBar(Art colour) {
    bar->setPicture(Picture(colour));
    bar->setMask(mask);
    setFill(0);
}

void TierProgressBar::setFill(double length) {
    // The old rectangle must go first, or a shorter fill would still show the longer one.
    mask->graphics().clear();
    if (length > 0)
        mask->graphics().drawRect({0, 0, length, bg->height()}, Qt::black);
}

void flashClip(Bitmap* clip, int reward, QPointF centre) {
    // The picture comes before the position, because centring reads the width and height of the
    // new clip.
    clip->setPicture(Picture::named(u"mission/nhiem_vu_"_s + QString::number(reward)));
    clip->setX(centre.x() - clip->width() / 2);
    clip->setY(centre.y() - clip->height() / 2);
    clip->setVisible(true);
    scheduler().after(clip, CLIP_TIME, [clip] { clip->setVisible(false); });
}

DailyTaskItemView::DailyTaskItemView(const TierRow& tierRow, int index, const TierEntry& entry)
    : row(tierRow), id(QString::number(index)), amount(entry.amount), type(tierRow.giftType) {
    btnOk->setStem(row.giftType == 0 ? u"mission/btn_get_coin_day"_s : u"mission/btn_get_coin_week"_s);
    txtPoint->setText(QString::number(row.thresholds[index]));
    // Centres the item on its marker: the first day tier starts at 115 + 15 - 40 = 90, so its
    // middle is at 130, which is also the bar's x of 75 plus the marker of 55.
    setX(row.labelX[index] + row.markerOffset - WIDTH / 2);
    animation->setVisible(false);
    showState(entry.state);
    btnOk->setX((WIDTH - btnOk->width()) / 2);
    btnOk->setY(40);
}

void DailyTaskItemView::showState(int state) {
    // Frames are named by tier index and state, so the third tier, when ready to claim, shows
    // "2-1".
    btnOk->gotoAndStop(id + u'-' + QString::number(state));
    btnOk->setEnabled(state == CLAIMABLE);
    const bool claimed = state == CLAIMED;
    bgCoin->setVisible(claimed);
    txtCoin->setText(claimed ? u"Đã nhận"_s : QZUtils::insertCommas(amount));
    txtCoin->setTextColor(claimed ? CLAIMED_GREY : REWARD);
}

void DailyTaskItemView::celebrate() {
    flashClip(animation, row.clips[id.toInt()], btnOk->boundsIn(this).center());
}

bool DailyTasksView::isComplete(const QJsonValue& data) {
    return data.isObject() && isTierList(data[u"gd"], std::size(DAY_THRESHOLDS)) &&
           isTierList(data[u"gw"], std::size(WEEK_THRESHOLDS)) && isTier(data[u"s"]);
}

DailyTasksView::DailyTasksView(const QJsonValue& data)
    : dayPoints(Json::toInt(data[u"d"])),
      weekPoints(Json::toInt(data[u"w"])),
      getRuongDb(TierEntry::from(data[u"s"])),
      doneDay(Json::toInt(data[u"sd"])),
      doneWeek(Json::toInt(data[u"sw"])),
      doneSpecial(Json::toInt(data[u"ss"])) {
    for (const QJsonValue entry : data[u"gd"].toArray())
        dayTiers.push_back(TierEntry::from(entry));
    for (const QJsonValue entry : data[u"gw"].toArray())
        weekTiers.push_back(TierEntry::from(entry));

    txtNode1->setHtmlText(u"- Hoàn thành 1 ván chơi 3 người: "_s + bold(u"2 đ"_s) +
                          u"<br>- Hoàn thành 1 ván chơi 4 người: "_s + bold(u"4 đ"_s) + u"<br>- Ù: "_s +
                          bold(u"6 đ"_s) + u"<br>- Tối đa: "_s + bold(u"400 đ / Ngày"_s));
    txtNode5->setHtmlText(u"<b>Đặc biệt trong ngày</b><br>Trận ù đầu tiên trong ngày<br><b>"_s +
                          QZUtils::insertCommas(getRuongDb.amount) + u" Bảo</b>"_s);
    statistic->setHtmlText(u"Đã hoàn thành "_s + bold(QString::number(doneDay)) + u" nhiệm vụ ngày, "_s +
                           bold(QString::number(doneWeek)) + u" nhiệm vụ tuần, "_s +
                           bold(QString::number(doneSpecial)) + u" nhiệm vụ đặc biệt"_s);

    btnRuong->gotoAndStop(u"db-"_s + QString::number(getRuongDb.state));
    btnRuong->setEnabled(getRuongDb.state == CLAIMABLE);
    chestClip->setVisible(false);

    // Stops at the shorter of the two, since isComplete lets longer lists through and an index
    // past the thresholds would read beyond the row's arrays.
    for (std::size_t k = 0; k < std::size(DAY_THRESHOLDS) && k < dayTiers.size(); ++k)
        items.push_back(dayItems->addNew<DailyTaskItemDayView>(static_cast<int>(k), dayTiers[k]));
    for (std::size_t k = 0; k < std::size(WEEK_THRESHOLDS) && k < weekTiers.size(); ++k)
        items.push_back(weekItems->addNew<DailyTaskItemWeekView>(static_cast<int>(k), weekTiers[k]));

    txtDay->setHtmlText(u"Điểm nhiệm vụ ngày:  <b>"_s + QString::number(dayPoints) + u"</b>"_s);
    progressBarDay->setFill(TierRow::DAY.fill(dayPoints));
    txtWeek->setHtmlText(u"Điểm nhiệm vụ tuần:  <b>"_s + QString::number(weekPoints) + u"</b>"_s);
    progressBarWeek->setFill(TierRow::WEEK.fill(weekPoints));

    const QPen thin(QColor(0xC9, 0xAC, 0x72), 1);
    lines->graphics().drawLine({10, 155}, {WIDTH - 10, 155}, thin);
    lines->graphics().drawLine({10, 310}, {WIDTH - 10, 310}, thin);
}

void DailyTasksMediator::onRegister() {
    addClickListener(view()->btnRuong, &DailyTasksMediator::claim);
}

void DailyTasksMediator::claim() {
    // Claimed at the tap, so that a second tap sends nothing.
    view()->btnRuong->gotoAndStop(u"db-2"_s);
    view()->btnRuong->setEnabled(false);
    // A failure is told even after the popup has closed; the panel changes only while it is shown.
    Dialog* dialog = dialog_.get();
    // The Ref keeps the panel alive for as long as the callbacks are held; stage() then tells
    // whether it is still shown.
    const Ref<DailyTasksView> panel = view();
    const auto onFailed = [dialog, panel] {
        dialog->show(FAILED);
        // A chest that was not paid can be claimed again.
        if (panel->stage()) {
            panel->btnRuong->gotoAndStop(u"db-1"_s);
            panel->btnRuong->setEnabled(true);
        }
    };
    const auto onReply = [panel, onFailed](const ApiReply& reply) {
        if (reply.isRefused())
            return onFailed();
        if (panel->stage())
            flashClip(panel->chestClip, CHEST_CLIP, panel->btnRuong->boundsIn(panel).center());
    };
    api_->updateDailyTask({panel->getRuongDb.amount, CHEST_GIFT}, {eventDispatcher(), onReply, onFailed});
}

void DailyTaskItemMediator::onRegister() {
    addClickListener(view()->btnOk, &DailyTaskItemMediator::claim);
}

void DailyTaskItemMediator::claim() {
    // While one claim is on its way, the tier sends no other.
    view()->btnOk->setEnabled(false);
    Dialog* dialog = dialog_.get();
    const Ref<DailyTaskItemView> item = view();
    const auto onFailed = [dialog, item] {
        // Only the enabled flag was changed at the tap, not the frame, so unlike the chest the
        // button needs no frame put back.
        if (item->stage())
            item->btnOk->setEnabled(true);
        dialog->show(FAILED);
    };
    const auto onReply = [item, onFailed](const ApiReply& reply) {
        if (reply.isRefused())
            return onFailed();
        if (!item->stage())
            return;
        // The state changes first, so that celebrate centres the clip on the button as it stands
        // once claimed.
        item->showState(CLAIMED);
        item->celebrate();
    };
    api_->updateDailyTask({item->amount, item->type}, {eventDispatcher(), onReply, onFailed});
}

} // namespace zelk
