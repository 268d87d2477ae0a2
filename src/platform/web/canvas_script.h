// The JavaScript half of the canvas renderer: the page's canvases, its texture canvases and its font.
#pragma once

#include <string_view>

#include "platform/texture.h"
#include "platform/web/canvas_commands.h"

namespace zenvi::platform::web::canvas_script {

// The canvas "zenvi" on the page, or the offscreen one of the design size that read-backs come from.
enum class Target { Screen = 0, Capture = 1 };

// Sets up the state on Module.zenvi (texture canvases, a measuring context, the count of font loads).
void start();
// Lets go of every canvas made by start() and after.
void stop();

// The backing size of the canvas "zenvi" (0 while the page has none).
int screenWidth();
int screenHeight();
// Whether the canvas "zenvi" still shows the last frame drawn on it (resizing clears it).
bool screenKept();
// Counts the page's completed font loads; measured widths from before a change are stale.
int fontGeneration();
// Width of a line in DejaVu Sans (bold or not) at the pixel size, in pixels.
float measureLine(std::string_view utf8, int pixelSize, bool bold);

// Puts the pixels into the texture canvas of the id (rows kept in their order: bottom first).
void upload(int id, const Texture& pixels);
void release(int id);

// Gives the capture canvas this size (which clears it when the size changes).
void prepareCapture(int width, int height);
// Draws a batch on the target.
void draw(Target target, const CanvasBatch& batch);
// Copies a rectangle of the capture canvas (design pixels, rows from the bottom) into the texture, which
// has the rectangle's size; pixels off the canvas come back transparent.
void readCapture(PixelRect rect, Texture& out);

}  // namespace zenvi::platform::web::canvas_script
