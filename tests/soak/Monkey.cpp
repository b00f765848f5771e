#include "soak/Monkey.h"

#include "app/wiring/Wiring.h"
#include "board/wiring/Wiring.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "mission/MissionPopup.h"
#include "platform/injection/MediatorMap.h"
#include "platform/input/InputRouter.h"
#include "platform/text/InputField.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/AccountSignals.h"
#include "room/view/account/LoginFormView.h"
#include "room/view/notice/NoticeBoardView.h"
#include "sandbox/features/Invitations.h"
#include "sandbox/features/Tournaments.h"

namespace zelk::soak {
namespace {

constexpr sandbox::Coins PURSE = 50'000'000;

const QString TEXTS[] = {
    u"1"_s,        u"1002"_s,           u"1234"_s,          u"99999999999999999999"_s,
    u"-5"_s,       u"chào bạn :) :D"_s, u"a:b"_s,           u"Lan"_s,
    u"<b>&amp;"_s, u"../%00?#"_s,       u"{0} $1 %1"_s,     u"😀😀"_s,
    u" "_s,        u"mật khẩu 9"_s,     QString(300, u'ữ'),
};

/// The classes of views that have a mediator, in the lobby or at a table.
const std::vector<std::type_index>& mediatedViews() {
    static const std::vector<std::type_index> views = [] {
        const Ref<Sprite> context = make<Sprite>();
        MediatorMap mediators(context.get(), nullptr);
        wiring::mapViews(mediators);
        boardWiring::mapViews(mediators);
        return mediators.mappedViews();
    }();
    return views;
}

constexpr Qt::Key KEYS[] = {Qt::Key_Back, Qt::Key_Back,      Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return,
                            Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_End};

} // namespace

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> HABITS[] = {
        {50, &Monkey::tapAControl}, {6, &Monkey::tapAnywhere}, {9, &Monkey::dragSomething}, {2, &Monkey::swipe},
        {2, &Monkey::turnTheWheel}, {7, &Monkey::type},        {4, &Monkey::pressAKey},     {15, &Monkey::pause},
        {2, &Monkey::moveOn},       {3, &Monkey::look},
    };
    int percent = random_.between(0, 99);
    for (const auto& [share, habit] : HABITS) {
        if ((percent -= share) < 0) {
            (this->*habit)();
            break;
        }
    }
    noteTheViews();
}

QString Monkey::placeOf(const DisplayObject* control) {
    QString place;
    for (const DisplayObject* object = control; object->parent(); object = object->parent())
        place += u"%1#%2/"_s.arg(Driver::nameOf(typeid(*object))).arg(object->parent()->getChildIndex(object));
    return place;
}

QPointF Monkey::anyPoint() {
    return {random_.fraction() * app_.stage().stageWidth(), random_.fraction() * app_.stage().stageHeight()};
}

/// Of the things that listen to the pointer, most are covered at any moment; a few tries find one that is not.
QPointF Monkey::pointOnAControl() {
    std::vector<DisplayObject*> controls = app_.findAll<DisplayObject>();
    std::erase_if(controls, [](const DisplayObject* object) {
        return !object->hasEventListener(MouseEvent::CLICK) && !object->hasEventListener(MouseEvent::MOUSE_DOWN);
    });
    std::ranges::shuffle(controls, random_.engine());
    if (random_.chance(0.6))
        std::ranges::stable_partition(controls,
                                      [this](const DisplayObject* c) { return !tapped_.contains(placeOf(c)); });
    for (const DisplayObject* control : controls) {
        const QRectF box = control->boundsIn(nullptr);
        const QPointF point(box.x() + box.width() * random_.fraction(), box.y() + box.height() * random_.fraction());
        const bool isOnCanvas = QRectF(0, 0, app_.stage().stageWidth(), app_.stage().stageHeight()).contains(point);
        if (isOnCanvas && control->contains(app_.stage().input().objectAt(point))) {
            tapped_.insert(placeOf(control));
            return point;
        }
    }
    return anyPoint();
}

void Monkey::tapAControl() {
    app_.tapAt(pointOnAControl());
}

void Monkey::tapAnywhere() {
    app_.tapAt(anyPoint());
}

void Monkey::dragSomething() {
    const QPointF from = pointOnAControl();
    app_.drag(from, anyPoint());
}

void Monkey::swipe() {
    const QPointF from = anyPoint();
    app_.swipe(from, anyPoint());
}

void Monkey::turnTheWheel() {
    const QPointF point = pointOnAControl();
    app_.stage().input().wheel(point, random_.between(-3, 3));
}

void Monkey::type() {
    if (!app_.stage().input().focusedInput())
        app_.press(Qt::Key_Tab);
    if (random_.chance(0.5))
        app_.press(Qt::Key_A, Qt::ControlModifier);
    app_.stage().input().compose(random_.chance(0.1) ? app_.password : anyOf(random_, TEXTS));
}

void Monkey::pressAKey() {
    app_.press(anyOf(random_, KEYS));
}

void Monkey::pause() {
    app_.wait(Millis(random_.chance(0.1) ? random_.between(2000, 15'000) : random_.between(0, 700)));
}

void Monkey::moveOn() {
    if (app_.sees<LoginFormView>()) {
        const auto* form = app_.find<LoginFormView>();
        app_.player.setPassword(app_.password);
        form->txtUsername->setText(app_.player.name);
        form->txtPass->setText(app_.password);
        if (app_.reach(form->btnLogin))
            app_.tap(form->btnLogin);
        return;
    }
    if (app_.get<IConnectionService>()->mySelf())
        (this->*anyOf(random_, std::array{&Monkey::sitOrDeal, &Monkey::sitOrDeal, &Monkey::openADoor}))();
}

void Monkey::sitOrDeal() {
    auto& tournaments = app_.sandbox.feature<sandbox::Tournaments>();
    sandbox::Table* table = app_.sandbox.tables.of(app_.player);
    if (std::ranges::find(tournaments.waiting(), app_.player.uid) != tournaments.waiting().end()) {
        tournaments.seatNow();
    } else if (table && table->dealer().canDeal()) {
        // Each deal may bring in another way of playing: open, by asking to play, or keeping scores.
        sandbox::TableSettings settings = table->settings();
        settings.mode = static_cast<sandbox::TableSettings::Mode>(random_.between(0, 2));
        table->configure(settings);
        app_.sandbox.accounts.setCoins(app_.player, PURSE);
        table->dealer().deal();
    } else if (!app_.scene().inBoard() && random_.chance(0.3)) {
        app_.sandbox.accounts.setCoins(app_.player, PURSE);
        app_.scene().quickJoin(QuickJoinVO(random_.between(0, Consts::NORMAL_ZONES_COUNT - 1)));
    }
}

/// What no control of the lobby leads to yet: the missions, the notice board, and an invitation from a stranger.
void Monkey::openADoor() {
    if (app_.scene().inBoard())
        return;
    switch (random_.between(0, 2)) {
    case 0: app_.get<MissionOpener>()->open(); break;
    case 1:
        app_.get<IQZModal>()->show(
            make<NoticeBoardView>(std::vector<TextNotice>{{u"Khoa thi mới"_s, u"Thi Hương <b>mở</b> lúc 20 giờ."_s},
                                                          {u"Bảo trì"_s, u"Máy chủ nghỉ 2 giờ."_s}}),
            app_.get<MediatorMap>());
        break;
    default: app_.sandbox.feature<sandbox::Invitations>().inviteFromBot(app_.player, random_.between(0, 2));
    }
}

void Monkey::look() {
    app_.stage().render();
}

void Monkey::noteTheViews() {
    for (const DisplayObject* view : app_.findAll<DisplayObject>())
        seen_.insert(typeid(*view));
}

QStringList Monkey::viewsSeen() const {
    QStringList names;
    for (const std::type_index view : mediatedViews())
        if (seen_.contains(view))
            names << Driver::nameOf(view);
    names.sort();
    return names;
}

QStringList Monkey::viewsNotSeen() const {
    QStringList names;
    for (const std::type_index view : mediatedViews())
        if (!seen_.contains(view))
            names << Driver::nameOf(view);
    names.sort();
    return names;
}

void Monkey::proveThatAGameCanBePlayed() {
    app_.wait(3min); // Whatever was delayed has arrived by now.
    app_.get<LogoutSignal>()->dispatch();
    app_.waitUntil([this] { return !app_.sandbox.tables.unfinishedBy(app_.player); }, 20min);
    app_.player.setPassword(app_.password);
    app_.player.debtCode = 0;
    app_.sandbox.accounts.setCoins(app_.player, PURSE);
    app_.waitForLoginForm();
    app_.signIn();

    const int gamesBefore = app_.player.record.games;
    app_.goToTable(1, 0, 23);
    app_.waitUntil([this] { return app_.sandbox.tables.of(app_.player)->dealer().canDeal(); });
    app_.sandbox.tables.of(app_.player)->dealer().deal();
    app_.waitUntil([&] { return app_.player.record.games > gamesBefore; }, 20min);
}

} // namespace zelk::soak
