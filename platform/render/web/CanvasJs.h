#pragma once

#include <cstdint>

// The page side of the Canvas 2D backend: 2D contexts by number (0 and up), the page's canvas
// element and offscreen canvases alike. Only the files of this folder call these.
namespace platform::canvasjs {

enum PathOp : int { BEGIN = 0, MOVE, LINE, QUAD, CUBIC, CLOSE, RECT };
enum Composite : int { SOURCE_OVER = 0, DESTINATION_IN, DESTINATION_OUT };

// The page's canvas: the module's `canvas`, else the first element that the selector finds. -1
// when there is none or it gives no 2D context.
int attachPageCanvas(const char* selector);
// An offscreen canvas of this size, transparent.
int create(int width, int height);
void release(int id);
// Lets go of the page's canvas without touching it.
void forget(int id);
void resize(int id, int width, int height);
// The canvas element's size on the page in CSS pixels, and the page's device pixel ratio.
double cssWidth(int id);
double cssHeight(int id);
double devicePixelRatio();

void save(int id);
void restore(int id);
void setTransform(int id, double a, double b, double c, double d, double e, double f);
void setGlobalAlpha(int id, double alpha);
void setComposite(int id, int op);
void setSmoothing(int id, bool smooth);
// Every pixel to the colour; `clipped`: a clip is set, which only a pixel copy ignores.
void clear(int id, int r, int g, int b, double a, bool clipped);
// Runs path operations: each op followed by its numbers.
void path(int id, const double* ops, int count);
void fill(int id, int r, int g, int b, double a, bool evenOdd);
void stroke(int id, double width, int r, int g, int b, double a, bool roundCaps, bool roundJoins);
void clip(int id, bool evenOdd);
// Code points of the UTF-8 text, one at each x, on the baseline.
void text(int id, const char* utf8, const double* xs, int count, double baseline, double size, bool bold,
          int r, int g, int b, double a);
void drawLayer(int id, int layer, double alpha);
// Draws the layer through the matrix at the opacity, then leaves the transform as it was.
void drawLayerAt(int id, int layer, double a, double b, double c, double d, double e, double f, double alpha);

// Waits until the page has drawn everything asked of the canvas so far (reading a pixel back does
// that), for measuring what drawing costs.
void finish(int id);

// Straight RGBA bytes (as the page holds them) to and from memory of width * height * 4 bytes.
void readPixels(int id, std::uint8_t* rgba, int width, int height);
void writePixels(int id, const std::uint8_t* rgba, int width, int height);

}  // namespace platform::canvasjs
