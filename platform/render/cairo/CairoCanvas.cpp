/*
 * Carries out the canvas calls on a cairo context over an image surface, with text drawn through
 * FreeType faces that cairo wraps. Cairo holds the matrix, clip and operator, while the canvas
 * itself holds the alpha, the smoothing and whether the last transform was usable; save() and
 * restore() move both sets together. After a singular transform, path building, painting,
 * clipping, text and layers do nothing until a usable transform is set or restored, but clear()
 * still works.
 */
#include "platform/render/cairo/CairoCanvas.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

#include "platform/display/Font.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"
#include "platform/render/cairo/CairoLayer.h"

namespace platform {
namespace {

// The two bundled faces, opened once per process and kept (cairo caches glyphs per face).
struct Face {
    // Null when the font could not be opened; fillText() then draws with cairo's toy text call.
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
    std::shared_ptr<const std::string> bytes;  // FreeType reads the face from here while it is open
};

// The library is started on the first call and kept. A failed start leaves null, which openFace()
// treats like an unreadable font.
FT_Library freetype() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

Face openFace(bool bold) {
    Face f;
    // The face the text was measured with, a stand-in included (its own file when none could be read).
    const std::string path = Font::get(bold).path();
    // Read like every other file of the game, so that nothing at the path can block or flood us.
    FileContents file = FileReader::read(path, FileKind::Font);
    // FreeType does not copy the memory it opens. Holding the string behind a shared pointer keeps
    // its address the same when the Face is returned by value.
    f.bytes = std::make_shared<const std::string>(std::move(file.bytes));
    if (!file.ok() || !freetype() ||
        FT_New_Memory_Face(freetype(), reinterpret_cast<const FT_Byte*>(f.bytes->data()),
                           static_cast<FT_Long>(f.bytes->size()), 0, &f.ft) != 0) {
        DebugOutput::reportOnce("cairo-font:" + path, "text drawn without its font: cannot open " + path +
                                                          (file.ok() ? "" : ": it " + file.error));
        f.ft = nullptr;
        f.cairo = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        return f;
    }
    // The cairo face uses the FreeType face without owning it, so f.ft has to stay open as long as
    // text may be drawn.
    f.cairo = cairo_ft_font_face_create_for_ft_face(f.ft, 0);
    return f;
}

const Face& face(bool bold) {
    // Both weights are opened on the first call, whichever one is asked for.
    static const Face regular = openFace(false);
    static const Face boldFace = openFace(true);
    return bold ? boldFace : regular;
}

cairo_font_options_t* fontOptions() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        // Glyph advances must stay the platform's; hinting may only shape the glyphs.
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        return o;
    }();
    return options;
}

cairo_operator_t cairoOperator(CompositeOp op) {
    switch (op) {
        case CompositeOp::DestinationIn:
            return CAIRO_OPERATOR_DEST_IN;
        case CompositeOp::DestinationOut:
            return CAIRO_OPERATOR_DEST_OUT;
        case CompositeOp::SourceOver:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

}  // namespace

// cairo_create() takes its own reference to the surface, so the destructor has just the context to
// release.
CairoCanvas::CairoCanvas(cairo_surface_t* surface)
    : cr_(cairo_create(surface)),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {
    cairo_set_font_options(cr_, fontOptions());
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(cr_);
}

void CairoCanvas::save() {
    cairo_save(cr_);
    saved_.push_back(state_);
    savedValid_.push_back(valid_);
}

void CairoCanvas::restore() {
    // An unmatched restore() is ignored, because cairo_restore() without a save would put the
    // context in a lasting error state.
    if (saved_.empty()) return;
    cairo_restore(cr_);
    state_ = saved_.back();
    valid_ = savedValid_.back();
    saved_.pop_back();
    savedValid_.pop_back();
}

void CairoCanvas::setTransform(const Matrix& m) {
    // A singular transform would put the cairo context in a lasting error state; nothing drawn
    // through it could show anyway.
    valid_ = m.invertible();
    // Cairo keeps the previous matrix here, so code that draws must check valid_ first or it would
    // draw at the old place.
    if (!valid_) return;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // Replaces the matrix instead of multiplying into it, so callers pass the full transform.
    // Points already in the path were transformed when they were added and do not move.
    cairo_set_matrix(cr_, &cm);
}

void CairoCanvas::setGlobalAlpha(double alpha) {
    // Cairo has no global alpha, so setSource() and drawLayer() multiply it in.
    state_.alpha = alpha;
}

void CairoCanvas::setCompositeOperation(CompositeOp op) {
    cairo_set_operator(cr_, cairoOperator(op));
}

void CairoCanvas::setImageSmoothing(bool smooth) {
    state_.smooth = smooth;
}

void CairoCanvas::clear(const Rgba& c) {
    // The clip and operator are changed inside this pair so that the caller's come back. The
    // source operator replaces pixels instead of blending, so a transparent colour erases.
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::beginPath() {
    cairo_new_path(cr_);
}

void CairoCanvas::moveTo(double x, double y) {
    if (valid_) cairo_move_to(cr_, x, y);
}

void CairoCanvas::lineTo(double x, double y) {
    if (valid_) cairo_line_to(cr_, x, y);
}

void CairoCanvas::quadraticCurveTo(double cx, double cy, double x, double y) {
    if (!valid_) return;
    double x0, y0;
    // Without a current point the curve starts at its control point, which makes it a straight
    // line to the end.
    if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, cx, cy);
    cairo_get_current_point(cr_, &x0, &y0);
    // The cubic with the same curve: control points two thirds of the way to the quadratic's.
    cairo_curve_to(cr_, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                   y + 2.0 / 3 * (cy - y), x, y);
}

void CairoCanvas::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (valid_) cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
}

void CairoCanvas::closePath() {
    if (valid_) cairo_close_path(cr_);
}

void CairoCanvas::rect(double x, double y, double w, double h) {
    if (valid_) cairo_rectangle(cr_, x, y, w, h);
}

void CairoCanvas::setSource(const Rgba& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * state_.alpha);
}

void CairoCanvas::fill(const Rgba& color, FillRule rule) {
    if (!valid_) return;
    setSource(color);
    cairo_set_fill_rule(cr_, rule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // The path is kept, so the same outline can be stroked next or, as
    // CanvasScreen::beginRegions() does, turned into a clip.
    cairo_fill_preserve(cr_);
}

void CairoCanvas::stroke(const StrokeStyle& s) {
    if (!valid_ || s.width <= 0) return;
    setSource(s.color);
    // The width is in the units of the transform in force now, so a scaled transform also scales
    // the line.
    cairo_set_line_width(cr_, s.width);
    cairo_set_line_cap(cr_, s.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, s.roundJoins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke_preserve(cr_);
}

void CairoCanvas::clip(FillRule rule) {
    if (!valid_) return;
    cairo_set_fill_rule(cr_, rule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // Intersects with the clip already set, so the area can shrink but not grow until restore().
    // It also uses up the path.
    cairo_clip(cr_);
}

void CairoCanvas::fillText(const TextLine& line, const TextFormat& format, const Rgba& color) {
    if (!valid_ || line.glyphs.empty() || format.size <= 0) return;
    const Face& f = face(format.bold);
    const std::vector<double> xs = TextLayout::glyphPositions(line, format);
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(line.glyphs.size());
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        // Index 0 means that the font has no such glyph. The character is skipped and the others
        // stay in place, since each glyph carries its own x.
        const unsigned long index = f.ft ? FT_Get_Char_Index(f.ft, line.glyphs[i]) : 0;
        if (index != 0) glyphs.push_back({index, xs[i], line.baseline});
    }
    cairo_new_path(cr_);
    setSource(color);
    cairo_set_font_face(cr_, f.cairo);
    cairo_set_font_size(cr_, format.size);
    if (f.ft) {
        cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
    } else {  // no font file: the toy face, at the line's start
        cairo_move_to(cr_, line.x, line.baseline);
        cairo_show_text(cr_, line.text.c_str());
        // cairo_show_text() leaves a current point behind the text; a later curve would otherwise
        // start from it.
        cairo_new_path(cr_);
    }
}

void CairoCanvas::drawLayer(const Layer& layer, double alpha) {
    if (!valid_) return;
    cairo_surface_t* surface = nullptr;
    bool borrowed = false;
    if (auto* cl = dynamic_cast<const CairoLayer*>(&layer)) {
        surface = cl->surface();
        // Finishes pending drawing on the layer before its pixels are read.
        cairo_surface_flush(surface);
    } else {  // another backend's pixels, same format
        // Cairo asks for a writable pointer, but the surface serves as a source here and is not
        // drawn on. The layer's stride counts words and cairo's counts bytes, hence the 4.
        surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(layer.pixels())), CAIRO_FORMAT_ARGB32,
            layer.width(), layer.height(), layer.stride() * 4);
        borrowed = true;
    }
    cairo_new_path(cr_);
    cairo_set_source_surface(cr_, surface, 0, 0);
    // The filter belongs to the pattern that the line above has just made, so it has to be set
    // again for each layer.
    cairo_pattern_set_filter(cairo_get_source(cr_), state_.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Paints the whole clip, with everything beyond the layer's edges transparent. Under
    // DestinationIn this also erases what lies outside the layer.
    cairo_paint_with_alpha(cr_, alpha * state_.alpha);
    // The context must drop its reference first, so that the destroy below really ends a borrowed
    // surface while the layer's pixels still exist.
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);  // lets go of the layer's surface
    if (borrowed) cairo_surface_destroy(surface);
}

}  // namespace platform
