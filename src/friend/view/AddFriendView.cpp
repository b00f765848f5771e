/*
 * Finds players by name and lets the user send them a friend request. Typing restarts a timer, and
 * when it runs out, or when the button is clicked, search() asks the API. onFound() turns the
 * reply into rows, and each row's mediator works out from the shared friend data whether to offer
 * the button or a reason against it. The rows follow later changes through the friend data signal,
 * not through the result of the request.
 */
#include "friend/view/AddFriendView.h"

#include "platform/events/Scheduler.h"
#include "room/model/LdrModel.h"
#include "room/model/ViewedUser.h"
#include "room/services/IApi.h"
#include "room/services/IMqttService.h"

#include <QJsonArray>

namespace zelk {
namespace {

constexpr Millis TYPING_PAUSE = 500ms;
constexpr int MIN_TYPED = 3;

} // namespace

AddFriendItemView::AddFriendItemView(const NamedPlayer& player) : uid(player.uid), uname(player.name) {
    avatar->setButtonMode(true);
}

void AddFriendItemView::setState(const QString& state) {
    const bool canAsk = state.isEmpty();
    status->setText(state);
    status->setVisible(!canAsk);
    btnAdd->setVisible(canAsk);
    txtName->setY(canAsk ? 12 : 2);
    // Changes the name's colour along with the layout, so a caller that wants another colour has
    // to set it afterwards.
    txtName->setTextColor(canAsk ? Colors::WHITE : FriendColors::OFFLINE);
}

void AddFriendItemMediator::onRegister() {
    view()->setState(state());
    // Must follow setState(), which would overwrite it. The colour lasts until the next friend
    // data update runs setState() again.
    view()->txtName->setTextColor(FriendColors::NAME);
    friendDataUpdateSignal_->add(this, [this] { view()->setState(state()); });
    addClickListener(view()->btnAdd, [this] { mqttService_->requestFriend(view()->uid); });
    addClickListener(view()->avatar, [this] { viewedUser_->open(QString::number(view()->uid)); });
}

// The first match wins: friend, then request received, then request sent. The empty text, also
// given while there is no friend data, makes setState() show the button.
QString AddFriendItemMediator::state() const {
    FriendData* data = ldrModel_->friendVO.get();
    if (!data)
        return {};
    if (data->find(view()->uid))
        return u"Đã là bạn"_s;
    if (data->hasRequestFrom(view()->uid))
        return u"Đã có yêu cầu kết bạn"_s;
    return data->sentReqFriendUids.contains(view()->uid) ? u"Đã gửi yêu cầu kết bạn"_s : QString();
}

AddFriendView::AddFriendView() : FriendPanel(SIDE_X, NARROW, u"Thêm bạn"_s) {
    txtName->setMaxChars(25);
    txtName->setReturnKeyLabel(Qt::EnterKeyDone);
    txtName->setFontSize(20);
    txtName->setBorderColor(0x104D69);
    txtName->setBorderCornerSize(8);
    txtName->assignFocus();
    txtNoResult->setVisible(false);
}

void AddFriendMediator::onRegister() {
    takeFocus(FriendItemStatusSignal::AddFriendPopup);
    view()->txtName->addEventListener(Event::CHANGE, this, &AddFriendMediator::onTyped);
    addClickListener(view()->btnFind, &AddFriendMediator::searchIfNew);
}

void AddFriendMediator::onTyped() {
    // Each change drops the search still waiting, so typing "abc" and then "d" 200 ms later gives
    // one search, 500 ms after the "d". Cutting the text below three characters leaves none
    // waiting.
    timer_.cancel();
    if (view()->txtName->text().size() >= MIN_TYPED)
        timer_ = scheduler().after(this, TYPING_PAUSE, &AddFriendMediator::search);
}

void AddFriendMediator::searchIfNew() {
    // An empty lastSearch_ differs from every text, so the first click searches whatever is typed.
    // MIN_TYPED does not apply to the button.
    if (view()->txtName->text() != lastSearch_)
        search();
}

void AddFriendMediator::search() {
    lastSearch_ = view()->txtName->text();
    api_->findUser({*lastSearch_}, {this, &AddFriendMediator::onFound, &AddFriendMediator::onFailed});
}

void AddFriendMediator::onFound(const ApiReply& reply) {
    // The reply repeats the name it was asked for. If the text has changed since, the reply is
    // dropped, so a slow answer cannot replace the rows of a newer search.
    if (!reply.isOk() || Json::toText(reply[u"name"]) != view()->txtName->text())
        return;
    QList<NamedPlayer> found;
    for (const QJsonValue player : reply[u"ul"].toArray())
        if (const int uid = Json::toInt(player[u"uid"]); uid != ldrModel_->userVO->uid.toInt())
            found << NamedPlayer{uid, Json::toText(player[u"name"])};
    view()->txtNoResult->setVisible(found.isEmpty());
    view()->rows->show(found);
}

void AddFriendMediator::onFailed() {
    // Forgets the text, so that a click on the button can try the same name again.
    lastSearch_.reset();
    view()->rows->show(QList<NamedPlayer>());
}

} // namespace zelk
