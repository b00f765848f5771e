#include "soak/Monkey.h"

#include "app/wiring/Wiring.h"
#include "board/card/CardView.h"
#include "board/view/HaGuiView.h"
#include "board/view/MyCardsView.h"
#include "board/view/OnBoardActionsView.h"
#include "board/wiring/Wiring.h"
#include "framework/Consts.h"
#include "platform/events/Scheduler.h"
#include "platform/injection/MediatorMap.h"
#include "platform/input/InputRouter.h"
#include "platform/text/InputField.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/AccountSignals.h"
#include "room/view/account/LoginFormView.h"
#include "sandbox/features/Invitations.h"
#include "sandbox/features/Tournaments.h"
#include "support/CardText.h"

namespace zelk::soak {
namespace {

constexpr sandbox::Coins PURSE = 50'000'000;

const QString TEXTS[] = {
    u"1"_s,        u"1002"_s,           u"1234"_s,      u"99999999999999999999"_s,
    u"-5"_s,       u"chào bạn :) :D"_s, u"a:b"_s,       u"Lan"_s,
    u"<b>&amp;"_s, u"../%00?#"_s,       u"{0} $1 %1"_s, u"😀😀"_s,
    u" "_s,        u"mật khẩu 9"_s,     u"anh"_s,       QString(300, u'ữ'),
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

/// Hands whose cards lie in melds. Lifted whole, the first two can be laid down in two ways, which the player chooses.
constexpr std::string_view HANDS_OF_MELDS[] = {"4s 5s 6s 7s 7c 7d 7h", "10d Jd Qd Kd 10c 10h 10s", "2h 3h 4h 2c 2d"};

/// What the photo gallery may hand back: nothing, a failure, or pictures of sizes that the avatar editor must fit.
PickedPicture anyPicture(Random& random) {
    static constexpr QSize SIZES[] = {{1, 1}, {90, 60}, {640, 480}, {12, 900}};
    switch (random.between(0, 3)) {
    case 0: return {DialogOutcome::Cancelled};
    case 1: return {DialogOutcome::Failed};
    default: {
        QImage picture(anyOf(random, SIZES), QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(random.between(0, 359), 160, 200));
        return {DialogOutcome::Completed, picture};
    }
    }
}

constexpr Qt::Key KEYS[] = {Qt::Key_Back, Qt::Key_Back,      Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return,
                            Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_End};

} // namespace

Monkey::Monkey(Journey& app, Random& random) : app_(app), random_(random) {
    app_.sandbox.tables.dealing.add(this, &Monkey::onDealing);
}

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> HABITS[] = {
        {50, &Monkey::tapAControl}, {6, &Monkey::tapAnywhere}, {9, &Monkey::dragSomething},  {2, &Monkey::swipe},
        {2, &Monkey::turnTheWheel}, {7, &Monkey::type},        {4, &Monkey::pressAKey},      {14, &Monkey::pause},
        {2, &Monkey::moveOn},       {3, &Monkey::look},        {1, &Monkey::changeTheWorld},
    };
    if (!melds_.empty() && random_.chance(0.2))
        layDownAMeld();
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
        (this->*anyOf(random_,
                      std::array{&Monkey::sitOrDeal, &Monkey::sitOrDeal, &Monkey::sitOrDeal, &Monkey::startAgain}))();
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

/// Most deals at its table give the player a hand of melds, which it remembers so as to lift them later.
void Monkey::onDealing(sandbox::Table& table) {
    const std::vector<sandbox::Peer*> players = table.players();
    const auto me =
        std::ranges::find(players, app_.player.uid, [](const sandbox::Peer* peer) { return peer->account.uid; });
    if (me == players.end() || !random_.chance(0.7))
        return;
    melds_ = test::values(anyOf(random_, HANDS_OF_MELDS));
    sandbox::StackedDeck deck;
    deck.hands.resize(std::distance(players.begin(), me) + 1);
    deck.hands.back() = melds_;
    app_.sandbox.tables.stackDeck(std::move(deck));
}

/// Lifts the cards of its melds that it holds, as a player taps them, and asks to lay them down. Where the table
/// proposes a lay-down of its own, it closes the proposal first, to choose by hand.
void Monkey::layDownAMeld() {
    if (!app_.sees<OnBoardActionsView>() || !app_.sees<MyCardsView>())
        return;
    if (app_.sees<HaGuiView>() && app_.reach(app_.find<HaGuiView>()->btnClose))
        app_.tap(app_.find<HaGuiView>()->btnClose);
    OnBoardActionsView* bar = app_.find<OnBoardActionsView>();
    if (!app_.reach(bar->btnHa))
        return;
    for (CardView* card : app_.findAll<CardView>(app_.find<MyCardsView>()))
        if (std::ranges::find(melds_, card->value()) != melds_.end() && app_.reach(card))
            app_.tap(card);
    if (app_.reach(bar->btnHa))
        app_.tap(bar->btnHa);
}

/// What the servers, the device and other people may offer a player from one visit to the next: an invitation, another
/// way of paying, more merit (which lets coins be given), a moderator's office, a picture from the gallery, a stranger
/// who asks to play, a companion who leaves the table, or another level of the tournament.
void Monkey::changeTheWorld() {
    switch (random_.between(0, 7)) {
    case 0: app_.sandbox.feature<sandbox::Invitations>().inviteFromBot(app_.player, random_.between(0, 2)); break;
    case 1: app_.sandbox.options.payMode = random_.between(1, 5); break;
    case 2: app_.player.vipScore = anyOf(random_, std::array{0, 150, 250, 2'000, 40'000}); break;
    case 3: app_.player.isModerator = random_.chance(0.3); break;
    case 4: app_.platform.device.pick = anyPicture(random_); break;
    case 5: beAskedToPlay(); break;
    case 6: loseACompanion(); break;
    default: holdATournament();
    }
}

/// The tournament of the day at any level, its final at any stage, and its seating window open or about to open. The
/// stranger often takes part, so that there are tables of the tournament to watch and to list.
void Monkey::holdATournament() {
    auto& tournaments = app_.sandbox.feature<sandbox::Tournaments>();
    const qint64 now = scheduler().epochMillis() / 1000;
    tournaments.schedule({.kind = random_.between(0, 2),
                          .openTime = now - random_.between(-30, 200),
                          .closeTime = now + 6 * 3600,
                          .finalStage = random_.between(2, 5)});
    if (random_.chance(0.5)) {
        stranger().leave();
        stranger().request(u"t"_s, {{u"z"_s, Byte(tournaments.zone())}});
    }
}

/// At a table where a seat is asked for, a stranger comes to watch and asks for one.
void Monkey::beAskedToPlay() {
    const sandbox::Table* table = app_.sandbox.tables.of(app_.player);
    if (!table || table->settings().mode == sandbox::TableSettings::Mode::Open)
        return;
    stranger().leave();
    stranger().join(table->place());
    stranger().request(u"rp"_s);
}

/// Between two games, one of the bots at the player's table goes away.
void Monkey::loseACompanion() {
    const sandbox::Table* table = app_.sandbox.tables.of(app_.player);
    if (!table || table->dealer().isBusy())
        return;
    for (sandbox::Peer* peer : table->players())
        if (peer->account.isBot)
            return app_.sandbox.game.leaveRoom(*peer);
}

sandbox::ScriptedUser& Monkey::stranger() {
    if (!stranger_)
        stranger_.emplace(app_.sandbox, sandbox::NewAccount{.name = u"Người lạ"_s, .coins = PURSE});
    return *stranger_;
}

/// As a player who closes the client and opens it again.
void Monkey::startAgain() {
    melds_.clear();
    app_.restart();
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
