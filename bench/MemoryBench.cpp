#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "support/TableJourney.h"

#include <QFile>
#include <benchmark/benchmark.h>

// Game after game at one table of four, painted as a window would paint it, to see whether the client keeps what it
// no longer needs.
namespace zelk {
namespace {

constexpr int FIRST_COUNTED = 20;
constexpr int GAMES = 200;

/// The resident memory of this process, in MB.
double residentMegabytes() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QFile::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

/// Paints whatever has changed ten times a second: every picture that shows is painted, and so cached, in a
/// sixth of the time that painting at every frame would take.
class Painter : public Scope {
public:
    explicit Painter(Stage& stage) : stage_(stage) {
        stage.render();
        stage.frameWanted.add(this, [this] { isWanted_ = true; });
        scheduler().every(this, 100ms, [this] {
            if (std::exchange(isWanted_, false))
                stage_.render();
        });
    }

private:
    Stage& stage_;
    bool isWanted_ = false;
};

void playGames(benchmark::State& state) {
    constexpr Millis THINKING_TIME = 1s;
    for ([[maybe_unused]] auto run : state) {
        TableJourney app({.window = {1920, 1080}, .guests = 0, .bots = 3, .seed = 7});
        app.sandbox.options.recordRequests = false; // What the sandbox would keep for tests is not the client's.
        const Painter painter(app.stage());
        double atFirstCounted = 0;
        int unreachable = 0;
        for (int game = 1; game <= GAMES; ++game) {
            for (sandbox::Peer* player : app.table().players())
                app.sandbox.accounts.setCoins(player->account, 50'000'000);
            app.deal();
            for (bool byDrag = false; !app.sees<SumUpView>(); app.wait(THINKING_TIME)) {
                if (!app.isMyTurn())
                    continue;
                try {
                    app.playMyMove(byDrag = !byDrag);
                } catch (const DriverError&) {
                    // A card out of the pointer's reach: the turn's clock plays for me.
                    ++unreachable;
                    app.waitUntil([&] { return !app.isMyTurn() || app.sees<SumUpView>(); }, 60s);
                }
            }
            app.waitUntil([&] { return app.sees<TimeCounterView>(); });
            app.tap(app.find<SumUpView>()->btnClose);
            app.wait(THINKING_TIME);
            if (game == FIRST_COUNTED)
                atFirstCounted = residentMegabytes();
        }
        const double atLast = residentMegabytes();
        state.counters["rss_game20_MB"] = atFirstCounted;
        state.counters["rss_game200_MB"] = atLast;
        state.counters["unreachable_moves"] = unreachable;
        state.counters["growth_pct"] = 100 * (atLast - atFirstCounted) / atFirstCounted;
    }
}

BENCHMARK(playGames)->Name("Game/Memory")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace zelk
