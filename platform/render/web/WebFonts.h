#pragma once

#include <functional>

namespace platform {

// The bundled faces as fonts of the page, made from the same files that the platform measures
// text with (Font::get), so the browser draws the glyphs that the layout measured. Text drawn
// before they have loaded would show a fallback face, and kept rasters would keep it: hosts wait
// for ready before the first frame.
struct WebFonts {
    // The CSS family of both faces (the bold file is its bold weight).
    static constexpr const char* FAMILY = "BundledSans";

    // Starts loading both faces; `ready` runs once both are in, or have failed (reported once:
    // text then shows the page's sans-serif). Later calls add their callback to the same load.
    static void load(std::function<void()> ready);
    static bool ready();
};

}  // namespace platform
