#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zelk {
namespace {

// Each family is given by its ease-in curve; the other two are mirrored from it.
using Curve = double (*)(double);

constexpr double OVERSHOOT = 1.70158;

double quad(double t) {
    return t * t;
}

double cubic(double t) {
    return t * t * t;
}

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double back(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// Used both ways, the overshoot has half the way to show in, so it is made larger.
double wideBack(double t) {
    constexpr double overshoot = OVERSHOOT * 1.525;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each a quarter as high as the next.
double bounce(double t) {
    const double fromEnd = (1 - t) * 2.75;
    const auto arc = [fromEnd](double middle, double height) { return height - quad(fromEnd - middle); };
    if (fromEnd < 1)
        return arc(0, 1);
    if (fromEnd < 2)
        return arc(1.5, 0.25);
    return fromEnd < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadIn: return quad(time);
    case Ease::QuadOut: return out(quad, time);
    case Ease::QuadInOut: return inOut(quad, time);
    case Ease::CubicIn: return cubic(time);
    case Ease::CubicOut: return out(cubic, time);
    case Ease::CubicInOut: return inOut(cubic, time);
    case Ease::SineInOut: return inOut(sine, time);
    case Ease::BackIn: return back(time);
    case Ease::BackOut: return out(back, time);
    case Ease::BackInOut: return inOut(wideBack, time);
    case Ease::BounceIn: return bounce(time);
    case Ease::BounceOut: return out(bounce, time);
    case Ease::BounceInOut: return inOut(bounce, time);
    }
    return time;
}

} // namespace zelk
