/*
 * Shows the fixed missions as cells in two columns and loads their data. The mediator's show draws
 * the data kept in MyUserModel when it can, and otherwise asks the API, stores the answer there
 * and draws it if the list is still on the stage. addItem then rebuilds all the cells, and a
 * mission with a value in the data counts as done. An open cell's button brings up the update form
 * for that mission.
 */
#include "mission/FixMissionView.h"

#include "framework/QZUtils.h"
#include "mission/UpdateFixMissionView.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

namespace zelk {
namespace {

constexpr int OPEN = 0;
constexpr int DONE = 1;
constexpr int LONGEST_SHOWN = 40;
constexpr double COLUMN_X = 300;
constexpr double ROW_HEIGHT = 147;

} // namespace

FixMissionItem::FixMissionItem(int missionId, int status, const QString& text, QString reward)
    : id(missionId), nameNv(text), xCoin(std::move(reward)) {
    const FixMission& mission = FixMission::of(id);
    const bool done = status == DONE;
    QString shown = text;
    // A done phone number is shown in its local form: "+84912" becomes "0912".
    if (done && id == FixMission::Phone && shown.startsWith(u"+84"))
        shown = u'0' + shown.mid(3);
    txtName->setWordWrap(true);
    txtName->setText(shown);
    if (shown.size() > LONGEST_SHOWN)
        QZUtils::truncate2Line(txtName);
    img->setPicture(Picture::named(done ? u"mission/icon_danhan"_s : u"mission/icon_capnhat"_s));
    lbName->setText(mission.doneLabel);
    lbName->setVisible(done && !mission.doneLabel.isEmpty());
    // Makes room for the label, which shares the name's starting y of 14.
    if (lbName->isVisible())
        txtName->setY(36);
    txtPrize->setText(u"Thưởng "_s + xCoin + u" Bảo"_s);
    txtPrize->setVisible(!done);
    btnCapNhat->setVisible(!done);
    btnCapNhat->setEnabled(!done);
}

FixMissionView::FixMissionView() {
    const QPen thin(QColor(0xC9, 0xAC, 0x72), 1);
    lines->graphics().drawLine({10, ROW_HEIGHT - 1}, {585, ROW_HEIGHT - 1}, thin);
    lines->graphics().drawLine({10, 2 * ROW_HEIGHT - 1}, {585, 2 * ROW_HEIGHT - 1}, thin);
    lines->graphics().drawLine({COLUMN_X - 4, 10}, {COLUMN_X - 4, 3 * ROW_HEIGHT - 10}, thin);
    showNotice(false);
}

void FixMissionView::addItem(const QJsonObject& data) {
    // Cells and items are emptied together, so items holds no pointer to a removed cell.
    cells->removeChildren();
    items.clear();
    int row = 0;
    for (const FixMission& mission : FixMission::all()) {
        const std::optional<QString> value = FixMissionData::valueOf(data, mission);
        auto* cell = cells->addNew<FixMissionItem>(mission.type, value ? DONE : OPEN,
                                                   value.value_or(mission.cellText()), mission.prize);
        // A hidden mission still takes its row, because the counter below advances for it too.
        cell->setVisible(mission.shown);
        const bool left = mission.type <= FixMission::Major;
        // Starts the right column at the top again, which relies on Email coming first among the
        // right-hand missions in FixMission::all().
        if (!left && mission.type == FixMission::Email)
            row = 0;
        cell->setX(left ? 4 : COLUMN_X);
        cell->setY(row++ * ROW_HEIGHT);
        items.push_back(cell);
    }
}

void FixMissionView::showNotice(bool shown) {
    txtNotice->setVisible(shown);
    btnTry->setVisible(shown);
}

void FixMissionMediator::onRegister() {
    updateInfoSuccessedSignal_->add(this, &FixMissionMediator::show);
    show(0);
}

void FixMissionMediator::show(int reload) {
    // Zero accepts the kept data; any other value fetches even when data is kept.
    if (const auto& kept = me_->fixMissionData; reload == 0 && kept)
        return view()->addItem(*kept);
    loading_->show();
    // The data is kept even when the list has closed meanwhile.
    LoadingProgress* loading = loading_.get();
    MyUserModel* me = me_.get();
    const Ref<FixMissionView> list = view();
    const auto onReply = [loading, me, list](const ApiReply& reply) {
        // Hidden before the checks, so that a refused reply does not leave it up.
        loading->hide();
        // A refusal holds no missions, rather than eight open ones.
        if (!reply.json.isObject() || reply.isRefused())
            return;
        me->fixMissionData = reply.json.toObject();
        if (list->stage())
            list->addItem(*me->fixMissionData);
    };
    api_->getDataMission({eventDispatcher(), onReply, [loading] { loading->hide(); }});
}

void FixMissionItemMediator::onRegister() {
    addClickListener(view()->btnCapNhat, [this] {
        modal_->show(make<UpdateFixMissionView>(view()->id, view()->nameNv, view()->xCoin), mediatorMap());
    });
}

} // namespace zelk
