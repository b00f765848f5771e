#include "board/view/SumUpView.h"
#include "board/view/TimeCounterView.h"
#include "support/TableJourney.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

// Game after game at one table of four, painted as a window would paint it, to see whether the client keeps what it
// no longer needs.
namespace zelk {
namespace {

constexpr int FIRST_COUNTED = 20;
constexpr int GAMES = 200;
/// One reading swings by a few per cent from one game to the next, with what a game happened to free last; so each
/// figure is the median of the readings after this many games, up to the 20th and up to the 200th.
constexpr int READINGS = 10;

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

/// What this process's heap holds in live blocks, mapped ones included, in MB: unlike the resident memory, it does
/// not count the freed pages that the C library keeps for later.
double heapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

struct Readings {
    std::vector<double> resident;
    std::vector<double> heap;

    void take() {
        resident.push_back(residentMegabytes());
        heap.push_back(heapInUseMegabytes());
    }
};

/// `ZELK_MEMORY_SNAPSHOT=N` ends the process right after game N, before anything is torn down, so that a heap
/// profiler reports as "leaked" what was live at that point; two such runs, diffed, show what the games pile up.
int snapshotGame() {
    return qEnvironmentVariableIntValue("ZELK_MEMORY_SNAPSHOT");
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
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
        // What the sandbox and the audio double keep for tests is not the client's.
        app.sandbox.options.recordRequests = false;
        app.platform.audio.keepsPlayed = false;
        const Painter painter(app.stage());
        Readings early;
        Readings late;
        int unreachable = 0;
        for (int game = 1; game <= GAMES; ++game) {
            for (sandbox::Peer* player : app.table().players())
                app.sandbox.accounts.setCoins(player->account, 50'000'000);
            app.deal();
            for (bool byDrag = false; !app.sees<SumUpView>(); app.wait(THINKING_TIME)) {
                if (!app.isMyTurn())
                    continue;
                // As a player would, wait for the previous discard to land: it flies out from under its player's
                // avatar, and cannot be taken on its way.
                app.letCardsLand();
                try {
                    app.playMyMove(byDrag = !byDrag);
                } catch (const DriverError& error) {
                    std::cerr << "Game " << game << ": " << error.what() << '\n';
                    // A card out of the pointer's reach: the turn's clock plays for me.
                    ++unreachable;
                    app.waitUntil([&] { return !app.isMyTurn() || app.sees<SumUpView>(); }, 60s);
                }
            }
            app.waitUntil([&] { return app.sees<TimeCounterView>(); });
            app.tap(app.find<SumUpView>()->btnClose);
            app.wait(THINKING_TIME);
            if (game == snapshotGame()) {
                std::cout.flush();
                _exit(EXIT_SUCCESS);
            }
            if (game > FIRST_COUNTED - READINGS && game <= FIRST_COUNTED)
                early.take();
            else if (game > GAMES - READINGS)
                late.take();
        }
        const auto report = [&](const char* name, const std::vector<double>& before, const std::vector<double>& after) {
            const double first = median(before);
            const double last = median(after);
            state.counters[std::string(name) + "_game20_MB"] = first;
            state.counters[std::string(name) + "_game200_MB"] = last;
            state.counters[std::string(name) + "_growth_pct"] = 100 * (last - first) / first;
        };
        report("rss", early.resident, late.resident);
        report("heap", early.heap, late.heap);
        state.counters["unreachable_moves"] = unreachable;
    }
}

BENCHMARK(playGames)->Name("Game/Memory")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace zelk
