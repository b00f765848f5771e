/*
 * Draws a countdown as a rounded square outline that is eaten away from its start. Starting it
 * runs a linear tween over the turn's length, whose value, the fraction spent from 0 to 1, goes to
 * the drawing method. That method converts it to eightieths, picks the colour and strokes the
 * remaining path over a dark full ring. A restart or a stop cancels the tween first, and a
 * finished tween hides the ring.
 */
#include "board/components/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zelk {

namespace {

constexpr double RADIUS = 11;
constexpr double NEAR = RADIUS;
constexpr double FAR = Clock::SIZE - RADIUS;
constexpr double END = Clock::SIZE;

/// A stretch of the ring: an edge, or a quarter circle about `from` that begins at `startAngle`.
struct Segment {
    /// Eightieths of the turn time.
    int share;
    QPointF from;
    QPointF to;
    std::optional<double> startAngle;
};

// The shares must add up to WHOLE: 9 + 18 + 18 + 18 + 9 for the edges and 4 * 2 for the corners
// make 80. The order is the order of draining.
const std::array<Segment, 9> SEGMENTS{{
    {9, {END / 2, 0}, {FAR, 0}},
    {2, {FAR, NEAR}, {}, 90},
    {18, {END, NEAR}, {END, FAR}},
    {2, {FAR, FAR}, {}, 0},
    {18, {FAR, END}, {NEAR, END}},
    {2, {NEAR, FAR}, {}, 270},
    {18, {0, FAR}, {0, NEAR}},
    {2, {NEAR, NEAR}, {}, 180},
    {9, {NEAR, 0}, {END / 2, 0}},
}};
constexpr int WHOLE = 80;
constexpr int ORANGE_FROM = 31;
constexpr int RED_FROM = 51;
constexpr Millis PULSE = 600ms;

/// What is left of the ring after `spent` eightieths.
QPainterPath remainder(double spent) {
    QPainterPath path;
    bool isFirst = true;
    for (const Segment& segment : SEGMENTS) {
        // With 10 eightieths spent, the first edge (9) is gone and 1 is left for the corner (2),
        // so half of it goes: its arc starts at 90 - 45 = 45 degrees and sweeps -45. After that
        // `spent` is negative, and the clamp to 0 keeps the later segments whole.
        const double gone = std::max(spent / segment.share, 0.0);
        spent -= segment.share;
        if (gone >= 1)
            continue;
        if (segment.startAngle) {
            const QRectF circle(segment.from - QPointF(RADIUS, RADIUS), QSizeF(2 * RADIUS, 2 * RADIUS));
            const double angle = *segment.startAngle - 90 * gone;
            // Just the first surviving segment moves the pen. The others continue from where it
            // stands, which keeps the ring one unbroken line.
            if (isFirst)
                path.arcMoveTo(circle, angle);
            path.arcTo(circle, angle, -90 * (1 - gone));
        } else {
            if (isFirst)
                path.moveTo(segment.from + (segment.to - segment.from) * gone);
            path.lineTo(segment.to);
        }
        isFirst = false;
    }
    return path;
}

} // namespace

void Clock::startClock(Millis time) {
    // This comes before stopClock(), so a countdown that is already running goes on.
    if (time <= 1s)
        return;
    stopClock();
    draw(0, time);
    setVisible(true);
    draining_ = Tween::run(this, time,
                           {.ease = Ease::Linear,
                            .onUpdate = [this, time](double spent) { draw(spent, time); },
                            .onComplete = [this] { setVisible(false); }});
}

void Clock::stopClock() {
    draining_.cancel();
    setVisible(false);
}

void Clock::draw(double spent, Millis time) {
    const double eightieths = spent * WHOLE;
    // In a 20 s turn the ring turns orange after 31/80, or 7.75 s, and red after 51/80, or 12.75
    // s.
    const Rgb color = eightieths < ORANGE_FROM ? 0x5BE34B : eightieths < RED_FROM ? 0xFFA41C : 0xFF3B2F;
    // `spent * time / PULSE` counts the pulses since the start, so the glow beats every 600 ms
    // whatever the turn's length. Its opacity swings between 0.05 and 0.55.
    const double pulse = eightieths < RED_FROM ? 0 : std::sin(2 * std::numbers::pi * spent * (1.0 * time / PULSE));

    const QPainterPath path = remainder(eightieths);
    graphics().clear();
    graphics().drawRoundRect({0, 0, SIZE, SIZE}, 2 * RADIUS, {}, stroke(6, 0x24130A));
    graphics().drawPath(path, {}, stroke(12, color, 0.3 + 0.25 * pulse));
    graphics().drawPath(path, {}, stroke(6, color));
}

} // namespace zelk
