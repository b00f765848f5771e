#pragma once

namespace zelk {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The part of the way covered after the part `time` of the duration, both from 0 to 1.
double eased(Ease ease, double time);

} // namespace zelk
