#include "board/view/SumUpView.h"
#include "support/TableJourney.h"

#include <algorithm>
#include <benchmark/benchmark.h>

// A whole game of four, from the deal to the summary, and the deal alone, with every frame painted as a window would
// paint it.
namespace zelk {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Paints what has changed once a frame, and notes how long that took.
class FrameTimer : public Scope {
public:
    explicit FrameTimer(Stage& stage) : stage_(stage) {
        stage.render();
        stage.frameWanted.add(this, [this] { isWanted_ = true; });
        scheduler().every(this, Scheduler::FRAME, &FrameTimer::paint);
    }

    std::vector<double> times;

private:
    void paint() {
        if (!std::exchange(isWanted_, false))
            return;
        const auto start = std::chrono::steady_clock::now();
        stage_.render();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }

    Stage& stage_;
    bool isWanted_ = false;
};

void wholeGame(benchmark::State& state) {
    constexpr Millis THINKING_TIME = 1s;
    for ([[maybe_unused]] auto game : state) {
        TableJourney app({.window = {1920, 1080}, .guests = 0, .bots = 3, .seed = 5});
        FrameTimer frames(app.stage());
        app.deal();
        for (bool byDrag = false; !app.sees<SumUpView>(); app.wait(THINKING_TIME))
            if (app.isMyTurn())
                app.playMyMove(byDrag = !byDrag);
        app.wait(THINKING_TIME);

        std::ranges::sort(frames.times);
        const std::size_t count = frames.times.size();
        state.counters["frames"] = static_cast<double>(count);
        state.counters["median_ms"] = frames.times[count / 2];
        state.counters["p99_ms"] = frames.times[count * 99 / 100];
    }
}

BENCHMARK(wholeGame)->Name("Game/Frames")->Unit(benchmark::kMillisecond)->Iterations(1);

/// Five deals to four, each from the tap to the last card off the table, with every card growing to a hand's size.
void deals(benchmark::State& state) {
    constexpr Millis DEAL_TIME = 3600ms;
    std::vector<double> times;
    for ([[maybe_unused]] auto deal : state) {
        TableJourney app({.window = {1920, 1080}, .guests = 0, .bots = 3, .seed = 5});
        FrameTimer frames(app.stage());
        app.tap(app.boardView()->btnStart);
        app.wait(DEAL_TIME);
        times.insert(times.end(), frames.times.begin(), frames.times.end());
    }
    std::ranges::sort(times);
    const std::size_t count = times.size();
    state.counters["frames"] = static_cast<double>(count);
    state.counters["median_ms"] = times[count / 2];
    state.counters["p90_ms"] = times[count * 9 / 10];
    state.counters["max_ms"] = times.back();
}

BENCHMARK(deals)->Name("Game/Deal")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace zelk
