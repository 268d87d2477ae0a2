// The canvas renderer's JavaScript: its state lives on Module.zenvi, each frame arrives as one batch.
#include "platform/web/canvas_script.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

// Every statement below ends with a semicolon: the macro joins the script into one line.

EM_JS(void, zenvi_canvas_start, (), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.canvasMake = function (width, height) {
        // Both kinds offer width, height and getContext, so callers need not know which one they
        // got. The fallback element is never added to the page.
        if (typeof OffscreenCanvas != "undefined") return new OffscreenCanvas(width, height);
        const made = document.createElement("canvas");
        made.width = width;
        made.height = height;
        return made;
    };
    z.canvasTextures = new Map();
    z.canvasDecoder = new TextDecoder();
    z.canvasText = function (pointer, length) { return z.canvasDecoder.decode(HEAPU8.subarray(pointer, pointer + length)); };
    z.canvasFont = function (size, bold) { return (bold ? "bold " : "") + size + "px \"DejaVu Sans\", sans-serif"; };
    z.canvasMeasure = z.canvasMake(1, 1).getContext("2d");
    z.canvasMeasureFont = "";
    z.canvasCapture = null;
    z.canvasScreen = null;
    z.canvasFontGeneration = z.canvasFontGeneration || 0;
    if (!z.canvasFontListener && document.fonts && document.fonts.addEventListener) {
        // The count survives a second start, so a restart does not repeat a number that cached
        // widths were already measured under.
        z.canvasFontListener = function () { z.canvasFontGeneration++; };
        document.fonts.addEventListener("loadingdone", z.canvasFontListener);
    }
    z.canvasScreenContext = function () {
        // The context is looked up on first use and kept once found. While the page has no canvas
        // each call looks again and answers null, which the callers turn into a size of 0 or a
        // skipped draw.
        if (!z.canvasScreen) {
            const element = Module.canvas || document.getElementById("zenvi");
            if (element) z.canvasScreen = element.getContext("2d", {alpha: false});
        }
        return z.canvasScreen;
    };
});

// The listener is set to null as well as removed, because start registers one only when none is
// set. Left in place, it would keep font loads from being counted after a restart.
EM_JS(void, zenvi_canvas_stop, (), {
    const z = Module.zenvi;
    if (!z || !z.canvasTextures) return;
    z.canvasTextures.clear();
    z.canvasCapture = null;
    z.canvasScreen = null;
    if (z.canvasFontListener && document.fonts) document.fonts.removeEventListener("loadingdone", z.canvasFontListener);
    z.canvasFontListener = null;
});

// This is the backing size that drawing coordinates refer to, not the size the page's style shows
// it at.
EM_JS(int, zenvi_canvas_screen_width, (), {
    const ctx = Module.zenvi.canvasScreenContext();
    return ctx ? ctx.canvas.width : 0;
});

EM_JS(int, zenvi_canvas_screen_height, (), {
    const ctx = Module.zenvi.canvasScreenContext();
    return ctx ? ctx.canvas.height : 0;
});

// Setting a canvas's size, even to the size it has, clears it and resets its context. The line width (never
// used for drawing here) is left at a mark after each frame; a reset puts it back to 1.
EM_JS(int, zenvi_canvas_screen_kept, (), {
    const ctx = Module.zenvi.canvasScreenContext();
    return ctx && ctx.lineWidth == 0.75 ? 1 : 0;
});

EM_JS(int, zenvi_canvas_font_generation, (), { return Module.zenvi.canvasFontGeneration; });

// The length counts UTF-8 bytes, not characters, and the text needs no closing NUL.
EM_JS(double, zenvi_canvas_measure, (const char* text, int length, int size, int bold), {
    const z = Module.zenvi;
    const font = z.canvasFont(size, bold);
    if (z.canvasMeasureFont != font) {
        // The requested string is remembered because the context gives its font back in a
        // normalised form, which could differ from the request each time. Skipping equal requests
        // saves parsing the font for every line.
        z.canvasMeasure.font = font;
        z.canvasMeasureFont = font;
    }
    return z.canvasMeasure.measureText(z.canvasText(text, length)).width;
});

// The pixels are four bytes each and are copied before the call returns, so the pointer need not
// outlive it. The heap's buffer is read afresh here because memory growth replaces it.
// putImageData overwrites, transparent pixels included, so nothing of the id's earlier picture
// shows through.
EM_JS(void, zenvi_canvas_upload, (int id, const void* pixels, int width, int height), {
    const z = Module.zenvi;
    let canvas = z.canvasTextures.get(id);
    if (!canvas || canvas.width != width || canvas.height != height) {
        canvas = z.canvasMake(width, height);
        z.canvasTextures.set(id, canvas);
    }
    const data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    canvas.getContext("2d").putImageData(data, 0, 0);
});

// Shrinking the canvas to nothing lets its pixel memory go at once instead of at some later
// garbage collection. An id without a canvas is ignored, so releasing one that was never uploaded
// does no harm.
EM_JS(void, zenvi_canvas_release, (int id), {
    const textures = Module.zenvi.canvasTextures;
    const canvas = textures.get(id);
    if (!canvas) return;
    canvas.width = 0;
    canvas.height = 0;
    textures.delete(id);
});

// This has to come before the first draw on the capture target, which does nothing without the
// context. A size that stays the same is not assigned, so the earlier picture survives and a batch
// may repaint just a part of it. willReadFrequently asks the browser to favour getImageData over
// drawing speed.
EM_JS(void, zenvi_canvas_prepare_capture, (int width, int height), {
    const z = Module.zenvi;
    if (!z.canvasCapture) z.canvasCapture = z.canvasMake(width, height).getContext("2d", {willReadFrequently: true});
    const canvas = z.canvasCapture.canvas;
    if (canvas.width != width) canvas.width = width;
    if (canvas.height != height) canvas.height = height;
});

// The layout of the numbers is CanvasOp's (canvas_commands.h).
EM_JS(void, zenvi_canvas_draw, (int target, const float* numbers, int count, const char* texts, int textsLength), {
    const z = Module.zenvi;
    const ctx = target ? z.canvasCapture : z.canvasScreenContext();
    if (!ctx) return;
    const n = HEAPF32.subarray(numbers >> 2, (numbers >> 2) + count);
    const lines = textsLength > 0 ? z.canvasText(texts, textsLength).split(String.fromCharCode(0)) : [];
    const rgba = function (at) { return "rgba(" + n[at] + "," + n[at + 1] + "," + n[at + 2] + "," + n[at + 3] + ")"; };
    let font = "";
    ctx.save();
    ctx.imageSmoothingQuality = target ? "low" : "medium";
    ctx.textBaseline = "alphabetic";
    ctx.textAlign = "left";
    ctx.direction = "ltr";
    for (let i = 0; i < count;) {
        // Each record starts with its op and has a fixed length for that op, so each branch must
        // advance i by exactly that length. A batch that opens with op 1 has its next record at
        // index 8, and if that is op 3 the one after is at 21.
        const op = n[i];
        if (op == 1) {
            // The rectangle is in canvas pixels, hence the identity transform. The clip limits
            // every later record of the batch to this area until the restore at the end, and a
            // second op 1 could only narrow it further.
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.beginPath();
            ctx.rect(n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
            ctx.clip();
            ctx.globalAlpha = 1;
            ctx.fillStyle = "rgb(" + n[i + 5] + "," + n[i + 6] + "," + n[i + 7] + ")";
            ctx.fillRect(n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
            i += 8;
        } else if (op == 2) {
            // A missing image is skipped, but its 14 numbers are still stepped over so that the
            // next record is read from its start.
            const image = z.canvasTextures.get(n[i + 1]);
            if (image) {
                ctx.setTransform(n[i + 6], n[i + 7], n[i + 8], n[i + 9], n[i + 10], n[i + 11]);
                ctx.globalAlpha = n[i + 12];
                ctx.imageSmoothingEnabled = n[i + 13] != 0;
                // The source rectangle is drawn at the origin in its own size, so position, scale
                // and rotation come from the transform alone. A 16 by 8 piece covers 16 by 8 units
                // before the transform.
                ctx.drawImage(image, n[i + 2], n[i + 3], n[i + 4], n[i + 5], 0, 0, n[i + 4], n[i + 5]);
            }
            i += 14;
        } else if (op == 3) {
            // The four corners are already in canvas pixels. The alpha is part of the fill colour,
            // so globalAlpha goes back to 1, or the last image's alpha would dim the shape too.
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = 1;
            ctx.fillStyle = rgba(i + 1);
            // Without a new path the fill would also cover the rectangle that op 1 left in the
            // current path.
            ctx.beginPath();
            ctx.moveTo(n[i + 5], n[i + 6]);
            ctx.lineTo(n[i + 7], n[i + 8]);
            ctx.lineTo(n[i + 9], n[i + 10]);
            ctx.lineTo(n[i + 11], n[i + 12]);
            ctx.closePath();
            ctx.fill();
            i += 13;
        } else if (op == 4) {
            // The remembered font starts empty for each batch because the restore puts the
            // context's own font back, so the first text always sets it.
            const wanted = z.canvasFont(n[i + 2], n[i + 3]);
            if (wanted != font) {
                ctx.font = wanted;
                font = wanted;
            }
            ctx.setTransform(n[i + 4], n[i + 5], n[i + 6], n[i + 7], n[i + 8], n[i + 9]);
            ctx.globalAlpha = 1;
            ctx.fillStyle = rgba(i + 10);
            // The second number is an index into the texts split at NULs: "ab", NUL, "cd" gives
            // "ab" for 0 and "cd" for 1. The transform's origin is the left end of the baseline.
            ctx.fillText(lines[n[i + 1]], 0, 0);
            i += 14;
        } else {
            // An unknown op has no known length, so the rest cannot be read. Leaving the loop
            // still reaches the restore.
            break;
        }
    }
    ctx.restore();
    ctx.lineWidth = 0.75;
});

// The rectangle counts rows from the bottom and the canvas from the top. On a canvas 720 high, y
// 100 and height 50 start at canvas row 570. The rows are then copied in reverse, so output row 0
// is the last of the 50 read. The output must have room for width * height * 4 bytes.
EM_JS(void, zenvi_canvas_read_capture, (int x, int y, int width, int height, void* out), {
    const ctx = Module.zenvi.canvasCapture;
    if (!ctx) return;
    const data = ctx.getImageData(x, ctx.canvas.height - y - height, width, height).data;
    const row = width * 4;
    for (let r = 0; r < height; r++) HEAPU8.set(data.subarray((height - 1 - r) * row, (height - r) * row), out + r * row);
});

namespace zenvi::platform::web::canvas_script {

// This has to run before the other functions here except stop(), since their scripts use
// Module.zenvi without checking for it. Calling it again starts with an empty set of textures, so
// earlier ids must be uploaded anew.
void start() { zenvi_canvas_start(); }
void stop() { zenvi_canvas_stop(); }
int screenWidth() { return zenvi_canvas_screen_width(); }
int screenHeight() { return zenvi_canvas_screen_height(); }
bool screenKept() { return zenvi_canvas_screen_kept() != 0; }
int fontGeneration() { return zenvi_canvas_font_generation(); }

float measureLine(std::string_view utf8, int pixelSize, bool bold) {
    // Drawn lines show a NUL as a space, so it is measured as one.
    std::string text(utf8);
    // A NUL separates the texts of a batch, so it cannot be drawn as itself. One byte replaces one
    // byte, and the length stays right.
    std::replace(text.begin(), text.end(), '\0', ' ');
    return static_cast<float>(zenvi_canvas_measure(text.data(), static_cast<int>(text.size()), pixelSize, bold ? 1 : 0));
}

void upload(int id, const Texture& pixels) {
    // ImageData refuses a size of zero. The id then keeps whatever it held.
    if (pixels.empty()) return;
    zenvi_canvas_upload(id, pixels.pixels().data(), pixels.width(), pixels.height());
}

void release(int id) { zenvi_canvas_release(id); }

void prepareCapture(int width, int height) { zenvi_canvas_prepare_capture(width, height); }

void draw(Target target, const CanvasBatch& batch) {
    // An empty batch leaves the canvas and its line width mark untouched.
    if (batch.numbers.empty()) return;
    zenvi_canvas_draw(static_cast<int>(target), batch.numbers.data(), static_cast<int>(batch.numbers.size()),
                      batch.texts.data(), static_cast<int>(batch.texts.size()));
}

void readCapture(PixelRect rect, Texture& out) {
    // The script writes as many bytes as the rectangle needs without knowing the texture's size,
    // so the two must match exactly. getImageData also throws on an empty rectangle. In both cases
    // the texture is left as it was.
    if (rect.width <= 0 || rect.height <= 0 || out.width() != rect.width || out.height() != rect.height) return;
    zenvi_canvas_read_capture(rect.x, rect.y, rect.width, rect.height, out.pixels().data());
}

}  // namespace zenvi::platform::web::canvas_script
