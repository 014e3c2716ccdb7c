/*
 * Maps linear progress to eased progress by running the matching tweeny curve from 0 to 1. The
 * ends are settled before the library is asked, so they come out exact whatever the curve.
 */
#include "platform/time/Ease.h"

#include <tweeny/easing.h>

namespace platform {

double applyEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    // tweeny takes the position as a float; Linear returns t itself and so keeps full double
    // precision.
    const auto p = static_cast<float>(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            // For example, t = 0.5 gives 0.25 here and 0.75 with QuadOut.
            return E::quadraticIn.run(p, 0.0, 1.0);
        case Ease::QuadOut:
            return E::quadraticOut.run(p, 0.0, 1.0);
        case Ease::QuadInOut:
            return E::quadraticInOut.run(p, 0.0, 1.0);
        case Ease::CubicIn:
            return E::cubicIn.run(p, 0.0, 1.0);
        case Ease::CubicOut:
            return E::cubicOut.run(p, 0.0, 1.0);
        case Ease::CubicInOut:
            return E::cubicInOut.run(p, 0.0, 1.0);
        case Ease::SineIn:
            return E::sinusoidalIn.run(p, 0.0, 1.0);
        case Ease::SineOut:
            return E::sinusoidalOut.run(p, 0.0, 1.0);
        case Ease::SineInOut:
            return E::sinusoidalInOut.run(p, 0.0, 1.0);
        // The Back curves leave the range 0 to 1 on the way, so callers cannot rely on a bounded
        // result.
        case Ease::BackIn:
            return E::backIn.run(p, 0.0, 1.0);
        case Ease::BackOut:
            return E::backOut.run(p, 0.0, 1.0);
        case Ease::BackInOut:
            return E::backInOut.run(p, 0.0, 1.0);
        // The library's bounce-in misuses its start value; from 0 to 1 it is exact.
        case Ease::BounceIn:
            return E::bounceIn.run(p, 0.0, 1.0);
        case Ease::BounceOut:
            return E::bounceOut.run(p, 0.0, 1.0);
        case Ease::BounceInOut:
            return E::bounceInOut.run(p, 0.0, 1.0);
    }
    // Reached only by a value that is none of the named curves, which then moves linearly.
    return t;
}

}  // namespace platform
