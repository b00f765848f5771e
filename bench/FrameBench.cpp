/*
 * Times one frame of the same scene in three ways. bareQt draws it with a plain QPainter from
 * images scaled beforehand, which gives a cost to compare the others with; full makes the stage
 * repaint everything; oneCard repaints for a single moving card. Both paths take faces, places and
 * rotations from the same helpers, so they draw the same cards.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/tween/Tween.h"

#include <QPainter>
#include <benchmark/benchmark.h>

// One scene, a background and 52 cards with ten of them rotated, painted by bare Qt and through the stage.
namespace zelk {
namespace {

constexpr QSize SCREEN(1920, 1080);
// The screen's proportions at a height of 620, about 1102.2 wide, so that SCALE holds for both
// axes.
constexpr QSizeF CANVAS(620.0 * 1920 / 1080, 620);
constexpr double SCALE = 1080.0 / 620;
constexpr int CARDS = 52;
constexpr Art BACKGROUND{"table/bg0"};

Picture faceOf(int card) {
    return Picture::named(u"cards/%1"_s.arg(card + 4));
}

QPointF placeOf(int card) {
    const int row = card / 13;
    return {40.0 + 76 * (card % 13), 15.0 + 145 * row};
}

double rotationOf(int card) {
    // Cards 42 to 51 turn in steps of 4.5 degrees: card 42 gets 4.5 * (42 - 52 + 5.5) = -20.25,
    // card 51 gets 20.25.
    return card < CARDS - 10 ? 0 : 4.5 * (card - CARDS + 5.5);
}

Ref<Stage> tableStage() {
    auto stage = make<Stage>(SCREEN);
    stage->setCanvasSize(CANVAS);
    stage->addNew<Bitmap>(BACKGROUND)->setSize(CANVAS.width(), CANVAS.height());
    for (int card = 0; card < CARDS; ++card) {
        auto* bitmap = stage->addNew<Bitmap>(faceOf(card));
        bitmap->setPosition(placeOf(card));
        bitmap->setRotation(rotationOf(card));
    }
    // The first painting happens here, outside the timed loops.
    stage->render();
    return stage;
}

void bareQt(benchmark::State& state) {
    const QImage background = Picture(BACKGROUND).raster(SCREEN);
    std::vector<QImage> faces;
    faces.reserve(CARDS);
    for (int card = 0; card < CARDS; ++card)
        faces.push_back(faceOf(card).raster((faceOf(card).size() * SCALE).toSize()));
    QImage screen(SCREEN, QImage::Format_RGB32);

    for ([[maybe_unused]] auto frame : state) {
        QPainter painter(&screen);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, background);
        for (int card = 0; card < CARDS; ++card) {
            const QPoint place = (placeOf(card) * SCALE).toPoint();
            // Replaces the transform of the card before, so places and rotations do not add up.
            painter.setTransform(QTransform::fromTranslate(place.x(), place.y()).rotate(rotationOf(card)));
            painter.drawImage(0, 0, faces[card]);
        }
    }
}

void full(benchmark::State& state) {
    const Ref<Stage> stage = tableStage();
    for ([[maybe_unused]] auto frame : state) {
        stage->setCanvasSize(CANVAS); // Marks the whole window as changed.
        stage->render();
    }
}

void oneCard(benchmark::State& state) {
    // Declared before the stage, and so destroyed after it.
    SteppedScheduler time;
    const Ref<Stage> stage = tableStage();
    DisplayObject* card = stage->getChildAt(1);
    stage->addChild(card);
    // Going back and forth forever keeps the card moving however many iterations the benchmark
    // runs.
    Tween::to(stage, card, 1s, {.x = 900, .y = 450, .ease = Ease::Linear, .repeat = TweenVars::FOREVER, .yoyo = true});
    for ([[maybe_unused]] auto frame : state) {
        time.advance(Scheduler::FRAME);
        stage->render();
    }
}

BENCHMARK(bareQt)->Name("Frame/Floor")->Unit(benchmark::kMillisecond);
BENCHMARK(full)->Name("Frame/Full")->Unit(benchmark::kMillisecond);
BENCHMARK(oneCard)->Name("Frame/OneCard")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelk
