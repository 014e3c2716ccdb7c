/*
 * Keeps a table of 2D contexts on the JavaScript side, Module.vcanvas, and lets C++ drive them by
 * slot number. Attaching the page's canvas or creating an offscreen one fills a slot with the
 * canvas, its context and the last font set; release and forget empty the slot and put its number
 * on a free list. The drawing calls look the slot up without a check, so they need a number that
 * is still in use. The C++ functions at the end are thin wrappers, of which the two that hand out
 * numbers first make sure that the table exists.
 */
#include "platform/render/web/CanvasJs.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, vcanvas_install, (), {
    if (Module.vcanvas) return;
    // family: the CSS font family of text, the bundled faces once the page has them.
    const V = Module.vcanvas = { c: [], free: [], family: "sans-serif" };
    V.add = function(canvas, ctx) {
        // vcanvas_text relies on these two: its y is the baseline and each x is the left edge of a
        // glyph.
        ctx.textBaseline = "alphabetic";
        ctx.textAlign = "left";
        // Freed numbers are used again before the table grows: with slots 0 to 4 and 2 released,
        // the next canvas gets 2, not 5.
        const id = V.free.length ? V.free.pop() : V.c.length;
        V.c[id] = { canvas: canvas, ctx: ctx, font: "" };
        return id;
    };
    V.colour = function(r, g, b, a) { return "rgba(" + r + "," + g + "," + b + "," + a + ")"; };
    V.makeCanvas = function(w, h) {
        // The fallback element is never put into the document, so it serves as an offscreen canvas
        // too.
        if (typeof OffscreenCanvas !== "undefined") return new OffscreenCanvas(w, h);
        const c = document.createElement("canvas");
        c.width = w;
        c.height = h;
        return c;
    };
});

// A given selector is looked up in the document and Module.canvas serves otherwise; a selector
// that finds nothing gives -1 and does not fall back. The context is asked for without alpha, so
// the page's canvas is opaque, unlike those of vcanvas_create.
EM_JS(int, vcanvas_attach_page, (const char* selector), {
    const V = Module.vcanvas;
    const sel = UTF8ToString(selector);
    const canvas = sel ? document.querySelector(sel) : Module.canvas;
    if (!canvas || !canvas.getContext) return -1;
    const ctx = canvas.getContext("2d", { alpha: false });
    return ctx ? V.add(canvas, ctx) : -1;
});

EM_JS(int, vcanvas_create, (int w, int h), {
    const V = Module.vcanvas;
    const canvas = V.makeCanvas(w, h);
    return V.add(canvas, canvas.getContext("2d"));
});

// An already empty slot is left alone, so releasing twice does not put the same number on the free
// list twice.
EM_JS(void, vcanvas_release, (int id), {
    const V = Module.vcanvas;
    const e = V.c[id];
    if (!e) return;
    // Lets the page free the pixels now rather than when the canvas object is collected.
    e.canvas.width = 0;
    e.canvas.height = 0;
    V.c[id] = null;
    V.free.push(id);
});

// The canvas element keeps its size and picture; only the slot is emptied and its number made free
// for the next canvas.
EM_JS(void, vcanvas_forget, (int id), {
    const V = Module.vcanvas;
    V.c[id] = null;
    V.free.push(id);
});

// Assigning a canvas dimension wipes the picture and resets the context even when the value is the
// same, hence the comparisons before each assignment.
EM_JS(void, vcanvas_resize, (int id, int w, int h), {
    const e = Module.vcanvas.c[id];
    if (e.canvas.width !== w) e.canvas.width = w;
    if (e.canvas.height !== h) e.canvas.height = h;
    e.font = "";  // a resized canvas starts with a fresh context state
    e.ctx.textBaseline = "alphabetic";
});

// An OffscreenCanvas has no place on the page and no getBoundingClientRect, so its pixel width
// stands in.
EM_JS(double, vcanvas_css_width, (int id), {
    const c = Module.vcanvas.c[id].canvas;
    return c.getBoundingClientRect ? c.getBoundingClientRect().width : c.width;
});

EM_JS(double, vcanvas_css_height, (int id), {
    const c = Module.vcanvas.c[id].canvas;
    return c.getBoundingClientRect ? c.getBoundingClientRect().height : c.height;
});

// Gives 1 where there is no window, as in a worker, or where the ratio is missing or 0.
EM_JS(double, vcanvas_device_pixel_ratio, (), {
    return (typeof window !== "undefined" && window.devicePixelRatio) || 1;
});

EM_JS(void, vcanvas_save, (int id), { Module.vcanvas.c[id].ctx.save(); });
EM_JS(void, vcanvas_restore, (int id), {
    const e = Module.vcanvas.c[id];
    e.ctx.restore();
    e.font = "";  // the restored state has the font of before the save, whatever was set since
});

EM_JS(void, vcanvas_set_transform, (int id, double a, double b, double c, double d, double e, double f), {
    Module.vcanvas.c[id].ctx.setTransform(a, b, c, d, e, f);
});

EM_JS(void, vcanvas_set_alpha, (int id, double alpha), { Module.vcanvas.c[id].ctx.globalAlpha = alpha; });

// The numbers are those of the Composite enum in CanvasJs.h and must change together with it; any
// other number means source-over.
EM_JS(void, vcanvas_set_composite, (int id, int op), {
    Module.vcanvas.c[id].ctx.globalCompositeOperation =
        op === 1 ? "destination-in" : op === 2 ? "destination-out" : "source-over";
});

EM_JS(void, vcanvas_set_smoothing, (int id, int smooth), {
    Module.vcanvas.c[id].ctx.imageSmoothingEnabled = !!smooth;
});

// Without a clip, a "copy" fill under the identity transform replaces colour and alpha alike, so
// clearing to a transparent colour really empties the canvas; save and restore keep the caller's
// state. With a clip, the pixels are written directly, which also bypasses the transform, the
// global alpha and the composite operation.
EM_JS(void, vcanvas_clear, (int id, int r, int g, int b, double a, int clipped), {
    const e = Module.vcanvas.c[id];
    const ctx = e.ctx;
    const w = e.canvas.width, h = e.canvas.height;
    if (clipped) {
        // Only a pixel copy ignores the clip.
        const img = ctx.createImageData(w, h);
        // Seen as little-endian 32-bit words, the RGBA bytes have red lowest and alpha highest, so
        // one fill sets whole pixels.
        const px = new Uint32Array(img.data.buffer);
        const alpha = Math.round(a * 255);
        // Opaque red (255, 0, 0, alpha 1) gives 0xff0000ff. JavaScript's shift yields a negative
        // number once alpha reaches 128, and >>> 0 makes it unsigned again.
        px.fill(((alpha << 24) | (b << 16) | (g << 8) | r) >>> 0);
        ctx.putImageData(img, 0, 0);
        return;
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "copy";
    ctx.fillStyle = Module.vcanvas.colour(r, g, b, a);
    ctx.fillRect(0, 0, w, h);
    ctx.restore();
});

// The pointer is a byte address while HEAPF64 is indexed in 8-byte doubles, so address 1024
// becomes index 128. The count is of doubles, not of operations: 1, 10, 20, 2, 30, 40, 5 has count
// 7 and means moveTo(10, 20), lineTo(30, 40), closePath.
EM_JS(void, vcanvas_path, (int id, const double* ops, int count), {
    const ctx = Module.vcanvas.c[id].ctx;
    const p = HEAPF64.subarray(ops >> 3, (ops >> 3) + count);
    let i = 0;
    while (i < count) {
        // The case numbers follow the order of the PathOp enum. Reading the code steps i onto the
        // first operand, and each case must then advance i by exactly the operands it used, or the
        // next number read as a code is wrong.
        switch (p[i++]) {
            case 0: ctx.beginPath(); break;
            case 1: ctx.moveTo(p[i], p[i + 1]); i += 2; break;
            case 2: ctx.lineTo(p[i], p[i + 1]); i += 2; break;
            case 3: ctx.quadraticCurveTo(p[i], p[i + 1], p[i + 2], p[i + 3]); i += 4; break;
            case 4: ctx.bezierCurveTo(p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5]); i += 6; break;
            case 5: ctx.closePath(); break;
            case 6: ctx.rect(p[i], p[i + 1], p[i + 2], p[i + 3]); i += 4; break;
            // The operand count of an unknown code is unknown as well, so the rest of the stream
            // cannot be read.
            default: return;
        }
    }
});

EM_JS(void, vcanvas_fill, (int id, int r, int g, int b, double a, int evenOdd), {
    const ctx = Module.vcanvas.c[id].ctx;
    ctx.fillStyle = Module.vcanvas.colour(r, g, b, a);
    ctx.fill(evenOdd ? "evenodd" : "nonzero");
});

EM_JS(void, vcanvas_stroke, (int id, double width, int r, int g, int b, double a, int roundCaps, int roundJoins), {
    const ctx = Module.vcanvas.c[id].ctx;
    ctx.lineWidth = width;
    ctx.strokeStyle = Module.vcanvas.colour(r, g, b, a);
    ctx.lineCap = roundCaps ? "round" : "butt";
    ctx.lineJoin = roundJoins ? "round" : "miter";
    ctx.stroke();
});

EM_JS(void, vcanvas_clip, (int id, int evenOdd), {
    Module.vcanvas.c[id].ctx.clip(evenOdd ? "evenodd" : "nonzero");
});

// Array.from splits the string by code points, so a character outside the basic plane, two units
// in a JavaScript string, still takes one x. Should the counts differ, the shorter one decides and
// the surplus is not drawn.
EM_JS(void, vcanvas_text, (int id, const char* utf8, const double* xs, int count, double baseline, double size,
                           int bold, int r, int g, int b, double a), {
    const e = Module.vcanvas.c[id];
    const ctx = e.ctx;
    const font = (bold ? "bold " : "") + size + "px " + Module.vcanvas.family;
    if (e.font !== font) {
        // The font is assigned only when its string differs from the slot's, which spares the
        // browser parsing it for each line. That holds only while e.font matches the context, so
        // whatever resets the context's font must also empty e.font.
        ctx.font = font;
        e.font = font;
    }
    ctx.fillStyle = Module.vcanvas.colour(r, g, b, a);
    const glyphs = Array.from(UTF8ToString(utf8));
    const n = Math.min(count, glyphs.length);
    const x = HEAPF64.subarray(xs >> 3, (xs >> 3) + n);
    for (let i = 0; i < n; ++i) ctx.fillText(glyphs[i], x[i], baseline);
});

// The layer's opacity multiplies the global alpha: 0.5 on a canvas at 0.5 draws at 0.25. The
// layer's corner lands on the origin of the current transform, and the global alpha is put back
// afterwards.
EM_JS(void, vcanvas_draw_layer, (int id, int layer, double alpha), {
    const V = Module.vcanvas;
    const ctx = V.c[id].ctx;
    const before = ctx.globalAlpha;
    ctx.globalAlpha = before * alpha;
    ctx.drawImage(V.c[layer].canvas, 0, 0);
    ctx.globalAlpha = before;
});

// Unlike vcanvas_draw_layer, this replaces the transform and global alpha instead of building on
// them. It leaves the identity transform, alpha 1 and smoothing on, whatever was set before.
EM_JS(void, vcanvas_draw_layer_at, (int id, int layer, double a, double b, double c, double d, double e, double f,
                                    double alpha), {
    const V = Module.vcanvas;
    const ctx = V.c[id].ctx;
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = alpha;
    ctx.imageSmoothingEnabled = true;
    ctx.drawImage(V.c[layer].canvas, 0, 0);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
});

EM_JS(void, vcanvas_finish, (int id), { Module.vcanvas.c[id].ctx.getImageData(0, 0, 1, 1); });

// The buffer must hold w * h * 4 bytes, so 2 by 3 pixels need 24; set() copies them into the
// module's memory at that address.
EM_JS(void, vcanvas_read_pixels, (int id, unsigned char* rgba, int w, int h), {
    const img = Module.vcanvas.c[id].ctx.getImageData(0, 0, w, h);
    HEAPU8.set(img.data, rgba);
});

// ImageData wants a clamped array of exactly w * h * 4 bytes, so the bytes are copied out of the
// module's memory first. The pixels are replaced, not blended, and a clip does not hold them back.
EM_JS(void, vcanvas_write_pixels, (int id, const unsigned char* rgba, int w, int h), {
    const bytes = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4));
    Module.vcanvas.c[id].ctx.putImageData(new ImageData(bytes, w, h), 0, 0);
});
// clang-format on

namespace platform::canvasjs {
namespace {
// The static's initialiser runs once, at the first attach or create. The other functions need no
// such call, since their numbers come from those two.
void ensure() {
    static const bool installed = (vcanvas_install(), true);
    (void)installed;
}
}  // namespace

int attachPageCanvas(const char* selector) {
    ensure();
    return vcanvas_attach_page(selector ? selector : "");
}
int create(int width, int height) {
    ensure();
    return vcanvas_create(width, height);
}
// Meant for canvases from create(): it shrinks the canvas to nothing, which would blank the page's
// own element, so that one goes through forget().
void release(int id) {
    vcanvas_release(id);
}
void forget(int id) {
    vcanvas_forget(id);
}
void resize(int id, int width, int height) {
    vcanvas_resize(id, width, height);
}
double cssWidth(int id) {
    return vcanvas_css_width(id);
}
double cssHeight(int id) {
    return vcanvas_css_height(id);
}
double devicePixelRatio() {
    return vcanvas_device_pixel_ratio();
}
void save(int id) {
    vcanvas_save(id);
}
void restore(int id) {
    vcanvas_restore(id);
}
// A point (x, y) lands on (a*x + c*y + e, b*x + d*y + f): with a = d = 2, e = 10 and the rest 0,
// (3, 4) goes to (16, 8).
void setTransform(int id, double a, double b, double c, double d, double e, double f) {
    vcanvas_set_transform(id, a, b, c, d, e, f);
}
void setGlobalAlpha(int id, double alpha) {
    vcanvas_set_alpha(id, alpha);
}
void setComposite(int id, int op) {
    vcanvas_set_composite(id, op);
}
void setSmoothing(int id, bool smooth) {
    vcanvas_set_smoothing(id, smooth);
}
void clear(int id, int r, int g, int b, double a, bool clipped) {
    vcanvas_clear(id, r, g, b, a, clipped);
}
void path(int id, const double* ops, int count) {
    vcanvas_path(id, ops, count);
}
void fill(int id, int r, int g, int b, double a, bool evenOdd) {
    vcanvas_fill(id, r, g, b, a, evenOdd);
}
void stroke(int id, double width, int r, int g, int b, double a, bool roundCaps, bool roundJoins) {
    vcanvas_stroke(id, width, r, g, b, a, roundCaps, roundJoins);
}
void clip(int id, bool evenOdd) {
    vcanvas_clip(id, evenOdd);
}
void text(int id, const char* utf8, const double* xs, int count, double baseline, double size, bool bold,
          int r, int g, int b, double a) {
    vcanvas_text(id, utf8, xs, count, baseline, size, bold, r, g, b, a);
}
void drawLayer(int id, int layer, double alpha) {
    vcanvas_draw_layer(id, layer, alpha);
}
void drawLayerAt(int id, int layer, double a, double b, double c, double d, double e, double f,
                 double alpha) {
    vcanvas_draw_layer_at(id, layer, a, b, c, d, e, f, alpha);
}
void finish(int id) {
    vcanvas_finish(id);
}
void readPixels(int id, std::uint8_t* rgba, int width, int height) {
    vcanvas_read_pixels(id, rgba, width, height);
}
void writePixels(int id, const std::uint8_t* rgba, int width, int height) {
    vcanvas_write_pixels(id, rgba, width, height);
}

}  // namespace platform::canvasjs
