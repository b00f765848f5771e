/*
 * Follows a server response through the app and into a module with a context of its own.
 * ExtEventFactory makes an event from the response, ExtResSignal carries it to the application
 * context, and the module's context relays it to its commands and mediators. These add a line to
 * one shared Log, so the tests can check both who was reached and in which order. The later tests
 * take views and whole modules away and check that their mediators, timers and waiting commands go
 * with them.
 */
#include "app/Main.h"
#include "framework/ExtEventFactory.h"
#include "framework/IModule.h"
#include "framework/IQZModal.h"
#include "framework/ModularSignalContext.h"
#include "framework/QZMediator.h"
#include "framework/ViewUtils.h"
#include "support/App.h"

namespace zelk {
namespace {

using testing::ElementsAre;

struct Log {
    void add(const QString& line) { lines.append(line); }
    // Empties the log as it returns it, so each check sees only what has happened since the last
    // one.
    QStringList take() { return std::exchange(lines, {}); }

    QStringList lines;
    // Filled in by VoteCommand and called by the test, in place of a reply that arrives later.
    Callback<bool> answer;
};

struct MoveVO : ISFSObjVO {
    // A value that is missing or not a whole number makes the record unreadable, and the response
    // is then dropped.
    void fromSFSObject(const DataObject& o) override { card = o.require<int>(u"c"_s); }
    int card = 0;
};

struct VoteSignal : Signal<QString> {};

struct TableClock : Scope {
    TableClock() {
        // The timer is tied to the clock itself, so it falls silent when the module's end takes
        // the clock away.
        scheduler().after(this, 1s, [this] { log->add(u"clock"_s); });
    }
    Inject<Log> log;
};

struct MoveCommand : Command {
    void execute(const MoveVO& move) { log->add(u"move %1"_s.arg(move.card)); }
    Inject<Log> log;
};

struct ResumeCommand : Command {
    void execute() {
        log->add(u"resume"_s);
        // Takes away its own mapping while it is running, so a second Resume finds no command.
        commandMap()->unmapEvent<ResumeCommand>(QZExtEvent::Resume);
    }
    Inject<Log> log;
};

struct VoteCommand : Command {
    void execute(const QString& name) {
        // The command is the scope of its own callback, so it has to outlive execute() for the
        // answer to arrive. The name is copied, because the reference ends with the call.
        log->answer = {this, [this, name] { log->add(u"voted on "_s + name); }};
    }
    Inject<Log> log;
};

struct Seat : Sprite {};
struct Popup : Sprite {};

template <class V>
class LoggingMediator : public QZSignalMediator<V> {
protected:
    void onRegister() override {
        log_->add(u'+' + this->view()->name());
        // The handler takes a MoveVO, so it is passed over when the event carries no record.
        this->addContextListener(QZExtEvent::Play, &LoggingMediator::onMove);
    }
    void onRemove() override { log_->add(u'-' + this->view()->name()); }

private:
    void onMove(const MoveVO&) { log_->add(this->view()->name() + u" saw it"_s); }

    Inject<Log> log_;
};

class Table : public Sprite, public IModule {
public:
    Table() { seat->setName(u"seat"_s); }
    void setParentInjector(Injector* parentInjector) override;
    // The member is cleared first, and the temporary returned by exchange holds the context until
    // its dispose() is done. A context must have been started before this is called.
    void dispose() override { std::exchange(context, nullptr)->dispose(); }

    Child<Seat> seat{this};
    Ref<ModularSignalContext> context;
};

class TableMediator : public Mediator<Table> {
    void onRegister() override {
        // Removing the view ends this mediator, whose onRemove() disposes of the whole context,
        // all while the context is still delivering the event.
        addContextListener(QZExtEvent::Kicked, [this] { view()->removeFromParent(); });
    }
    void onRemove() override { view()->dispose(); }

    // Injecting the clock brings it to life together with the mediator, which starts its
    // one-second timer.
    Inject<TableClock> clock_;
};

class TableContext : public ModularSignalContext {
public:
    TableContext(Table* table, Injector* parent) : ModularSignalContext(table, parent) {}

private:
    void startup() override {
        // Lets the module hear the application's responses in its own context.
        relay(injector()->get<ExtResSignal>());
        injector()->mapSingleton<TableClock>();
        commandMap()->mapEvent<MoveCommand>(QZExtEvent::Play);
        commandMap()->mapEvent<ResumeCommand>(QZExtEvent::Resume);
        commandMap()->mapSignalClass<VoteSignal, VoteCommand>();
        mediatorMap()->mapView<Seat, LoggingMediator<Seat>>();
        mediatorMap()->mapView<Popup, LoggingMediator<Popup>>();
        mediatorMap()->mapView<Table, TableMediator>();
    }
};

void Table::setParentInjector(Injector* parentInjector) {
    context = startContext<TableContext>(this, parentInjector);
}

class Modules : public testing::Test {
protected:
    // The table goes in last: adding it starts its module at once, which already needs the log,
    // the signal and the view mapping.
    Modules() {
        app.get<Injector>()->mapValue(&log);
        app.get<Injector>()->mapSingleton<VoteSignal>();
        app.get<Context>()->viewMap()->mapType<Table>();
        app.get<ExtEventFactory>()->registerVOClass<MoveVO>(QZExtEvent::Play);
        table = app.root()->addNew<Table>();
    }

    // Nothing is dispatched when the factory returns no event. Without params the event goes out
    // with no record.
    void receive(const QString& code, const std::optional<DataObject>& params = {}) {
        if (const auto event = app.get<ExtEventFactory>()->fromExtensionResponse(code, params))
            app.get<ExtResSignal>()->dispatch(*event);
    }

    void receiveMove(DataValue card) { receive(u"p"_s, DataObject{{u"c"_s, std::move(card)}}); }

    // Stands before the app so that it is destroyed after it, since views removed at the end still
    // write to the log.
    Log log;
    App app;
    Table* table;
};

TEST_F(Modules, AResponseReachesTheApplicationThenTheModulesCommandsAndMediators) {
    Scope lobby;
    app.get<Context>()->addEventListener(QZExtEvent::Play, &lobby, [&] { log.add(u"lobby"_s); });
    receiveMove(7);
    EXPECT_THAT(log.take(), ElementsAre(u"+seat"_s, u"lobby"_s, u"move 7"_s, u"seat saw it"_s));

    receiveMove(u"seven"_s);
    EXPECT_THAT(log.take(), ElementsAre()) << "an unreadable record drops the response";
    // Two ways to an event without a record: no parameters were sent, or no record type is
    // registered for the code. The lobby listener takes no record and hears both; the command and
    // the seat hear neither.
    receive(u"p"_s);
    app.get<ExtEventFactory>()->unregisterVOClass(QZExtEvent::Play);
    receiveMove(7);
    EXPECT_THAT(log.take(), ElementsAre(u"lobby"_s, u"lobby"_s)) << "without a record, those that need one sit out";

    receive(u"r"_s);
    receive(u"r"_s);
    EXPECT_THAT(log.take(), ElementsAre(u"resume"_s));
}

TEST_F(Modules, AMediatorLivesWhileItsViewIsOnTheStage) {
    table->seat->removeFromParent();
    receiveMove(7);
    ViewUtils::init(table);
    // The second call finds the seat already in place and must not register another mediator.
    ViewUtils::init(table);
    EXPECT_THAT(log.take(), ElementsAre(u"+seat"_s, u"-seat"_s, u"move 7"_s, u"+seat"_s));
}

TEST_F(Modules, ACommandWaitsForItsCallback) {
    app.get<VoteSignal>()->dispatch(u"Lan"_s);
    // Passes the clock's one second, so the answer comes well after execute() has returned.
    app.wait(2s);
    log.answer(true);
    EXPECT_THAT(log.take(), ElementsAre(u"+seat"_s, u"clock"_s, u"voted on Lan"_s));
}

TEST_F(Modules, AModuleRemovedByItsOwnListenerLeavesNothingBehind) {
    const auto popup = make<Popup>();
    const auto sharedBox = make<Sprite>();
    popup->setName(u"popup"_s);
    IQZModal* modal = app.get<IQZModal>();
    // The popup is shown outside the table but with the module's mediator map, so it belongs to
    // the module. The box below has no map and belongs to the application.
    modal->show(popup, table->context->mediatorMap());
    modal->show(sharedBox);
    // Leaves a command waiting for its answer when the module goes.
    app.get<VoteSignal>()->dispatch(u"Lan"_s);
    EXPECT_THAT(log.take(), ElementsAre(u"+seat"_s, u"+popup"_s));

    receive(u"d"_s);
    // The popup goes before the seat. No clock line appears, as its second has not yet passed.
    EXPECT_THAT(log.take(), ElementsAre(u"-popup"_s, u"-seat"_s));
    EXPECT_FALSE(popup->parent());
    EXPECT_TRUE(modal->isShown(sharedBox));

    // Tries in turn what might have been left behind: the waiting callback, the relayed response,
    // the mapped signal and the timer.
    log.answer(true);
    receiveMove(7);
    app.get<VoteSignal>()->dispatch(u"Huệ"_s);
    app.wait(2s);
    EXPECT_THAT(log.take(), ElementsAre());

    app.root()->addNew<Table>();
    app.wait(2s);
    EXPECT_THAT(log.take(), ElementsAre(u"+seat"_s, u"clock"_s)) << "the next module starts afresh";
}

} // namespace
} // namespace zelk
