// The canvas a picture is painted on: a float image, the layers painted on it in order, and the
// conversion to texture bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "art/paint_color.h"
#include "platform/texture.h"

namespace zenvi::art::easel {

// Runs `work` for rows 0 .. count - 1, dealt out in turn between two threads (or all on this one
// where threads cannot be made). Each row's work must touch only that row's results.
void forEachRow(int count, const std::function<void(int)>& work);

// World coordinates of a picture: y runs 0 (bottom) to 1 (top), x from 0 to width / height, so a
// picture keeps its look at any size and a wider one simply shows more.
struct Frame {
    Frame(int pixelsAcross, int pixelsUp)
        : width(pixelsAcross), height(pixelsUp), pixelSize(1.0f / static_cast<float>(pixelsUp)) {}

    int width;
    int height;
    float pixelSize;  // the world size of one pixel, kept so that pixel loops never divide

    float pixel() const { return pixelSize; }
    float aspect() const { return static_cast<float>(width) * pixelSize; }
    float worldX(int x) const { return (static_cast<float>(x) + 0.5f) * pixelSize; }
    float worldY(int y) const { return (static_cast<float>(y) + 0.5f) * pixelSize; }
    // The pixel column or row holding a world coordinate, held within the picture.
    int column(float wx) const { return static_cast<int>(std::clamp(wx * static_cast<float>(height), 0.0f, static_cast<float>(width - 1))); }
    int row(float wy) const { return static_cast<int>(std::clamp(wy * static_cast<float>(height), 0.0f, static_cast<float>(height - 1))); }
};

// The float image being painted, rows bottom first like a texture. The rows start out unset: the
// canvas clears each one just before its first pass paints it, on the thread that paints it.
class Image {
    // Left unset where the library can, since every row is cleared before it is painted anyway.
    static std::unique_ptr<Rgb[]> unsetPixels(std::size_t count) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
        return std::make_unique_for_overwrite<Rgb[]>(count);
#else
        return std::make_unique<Rgb[]>(count);
#endif
    }

public:
    explicit Image(Frame frame)
        : frame_(frame), pixels_(unsetPixels(static_cast<std::size_t>(frame.width) * frame.height)) {}
    const Frame& frame() const { return frame_; }
    Rgb* row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * frame_.width; }
    const Rgb* row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * frame_.width; }
    void clearRow(int y) { std::fill(row(y), row(y) + frame_.width, Rgb{}); }

private:
    Frame frame_;
    std::unique_ptr<Rgb[]> pixels_;
};

// One thing painted over the picture (a sky, a hillside, a set of shapes). A layer paints rows
// independently of each other, so rows can be shared between threads.
class Layer {
public:
    virtual ~Layer() = default;
    // Rows from `bottom` up to but not including `top` that the layer may change.
    virtual std::pair<int, int> rows() const = 0;
    virtual void paintRow(Image& image, int y) const = 0;
};

// The layers of a picture in painting order, grouped in passes: a layer of a later pass may read any
// pixel an earlier pass painted (a reflection in water does).
class Canvas {
public:
    explicit Canvas(Frame frame) : frame_(frame) {}
    const Frame& frame() const { return frame_; }

    template <class LayerType, class... Args>
    LayerType& add(Args&&... args) {
        auto layer = std::make_unique<LayerType>(std::forward<Args>(args)...);
        LayerType& ref = *layer;
        passes_.back().push_back(std::move(layer));
        return ref;
    }
    // Everything added from now on is painted after everything added before, across all rows.
    void finishPass();

    // Paints every pass and stores the result as opaque bytes, dithered so gradients show no bands.
    platform::Texture render(std::uint32_t ditherSeed) const;

private:
    // Paints one pass over every row (clearing each first when `first`); `finishRow`, when given, is
    // called for each row once painted.
    void paintPass(Image& image, const std::vector<std::unique_ptr<Layer>>& layers, bool first,
                   const std::function<void(int)>& finishRow) const;

    Frame frame_;
    std::vector<std::vector<std::unique_ptr<Layer>>> passes_ = std::vector<std::vector<std::unique_ptr<Layer>>>(1);
};

}  // namespace zenvi::art::easel
