#include "chat/EmoticonClip.h"

#include "platform/Random.h"
#include "platform/events/Scheduler.h"
#include "platform/input/InputEvents.h"

#include <numbers>

namespace zelk {
namespace {

/// About how many frames one swing of a motion takes.
constexpr double SWING = 28;
constexpr int MANY_COLOURED = 60;

struct Placement {
    QPointF offset;
    double rotation = 0;
    double scale = 1;
};

/// Every motion leaves the drawing as it is at phase 0, and is back there at phase 1.
Placement placementAt(ClipScript::Motion motion, double phase) {
    const auto wave = [phase](double times) { return std::sin(2 * std::numbers::pi * phase * times); };
    switch (motion) {
        using enum ClipScript::Motion;
    case Bob: return {.offset = {0, 1.2 * wave(1)}};
    case Hop: return {.offset = {0, -2.5 * std::abs(wave(1))}};
    case Shake: return {.offset = {1.5 * wave(2), 0}};
    case Sway: return {.rotation = 12 * wave(1)};
    case Pulse: return {.scale = 1 + 0.12 * wave(0.5)};
    case Spin: return {.rotation = 360 * phase};
    case Shiver: return {.offset = {0.7 * wave(1), 0}, .rotation = 3 * wave(1)};
    case Drift: return {.offset = {1.5 * wave(1), wave(2)}, .rotation = 5 * wave(1)};
    }
    return {};
}

QString drawingOf(int number) {
    const QString name = u"emoticons/emot%1"_s.arg(number);
    if (number != MANY_COLOURED)
        return name;
    const QStringList colours{u"_yelo"_s, u"_green"_s, u"_orange"_s};
    return name + colours[Random::shared().between(0, 2)];
}

} // namespace

EmoticonClip::EmoticonClip(const ClipScript& script) : script_(script), playhead_(script) {
    const QString name = drawingOf(script.number);
    restingPose_ = Picture::named(name);
    secondPose_ = Picture::named(name + u"_b"_s);
    if (secondPose_.isNull())
        secondPose_ = restingPose_;

    drawing_->setPicture(restingPose_);
    drawing_->setPosition(-restingPose_.width() / 2, -restingPose_.height() / 2);
    // The pointer finds the clip in one place, wherever the drawing has moved.
    graphics().drawRect(drawing_->bounds(), rgba(0x000000, 0));
    setMouseChildren(false);

    addEventListener(Event::ADDED_TO_STAGE, this, &EmoticonClip::run);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { ticker_.cancel(); });
    addEventListener(MouseEvent::ROLL_OVER, this, [this] {
        playhead_.replay();
        run();
    });
}

void EmoticonClip::run() {
    if (playhead_.isPlaying() && !ticker_.isActive())
        ticker_ = scheduler().every(this, FRAME_TIME, &EmoticonClip::step);
}

void EmoticonClip::step() {
    playhead_.step();
    if (!playhead_.isPlaying())
        ticker_.cancel();
    draw();
}

void EmoticonClip::draw() {
    // A loop holds a whole number of swings, one of which starts on the rest frame.
    const double loop = script_.last - 2;
    const double swings = (playhead_.frame() - script_.rest) * std::max(1.0, std::round(loop / SWING)) / loop;
    const double phase = swings - std::floor(swings);

    const Placement placement = placementAt(script_.motion, phase);
    pivot_->setPosition(placement.offset);
    pivot_->setRotation(placement.rotation);
    pivot_->setScale(placement.scale);
    drawing_->setPicture(phase > 0.3 && phase < 0.7 ? secondPose_ : restingPose_);
}

} // namespace zelk
