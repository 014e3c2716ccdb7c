#pragma once

namespace platform {

// Easing curves by name. Tweens that name none use QuadOut.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,  // overshoot 1.70158: dips below the start, then accelerates
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The eased progress for a linear progress t in [0, 1]; 0 gives 0 and 1 gives 1 for every curve.
double applyEase(Ease ease, double t);

}  // namespace platform
