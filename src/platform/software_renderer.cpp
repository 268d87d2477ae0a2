// Software rendering of the draw list: changed areas only, texts through the backend's font.
#include "platform/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/engine.h"
#include "platform/raster.h"

namespace zenvi::platform {

namespace {

// Under a veil that hides everything, a frame paints at most this share of the screen.
constexpr long long kHiddenShares = 6;
// From this many pixels a frame's painting is shared among threads, in about this many bands a thread of
// at least this many rows.
constexpr long long kSharedPixels = 160 * 1024;
constexpr long long kBandsPerThread = 3;
constexpr int kFewestBandRows = 16;

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Pixel opaque(Color c) { return {byte(c.r), byte(c.g), byte(c.b), 255}; }

// An untextured upright rectangle around the whole area: every pixel centre of the area lies at least half
// a pixel inside it, so it paints each of them the same.
bool coversWholly(const DrawItem& item, PixelRect area) {
    const auto* quad = std::get_if<DrawQuad>(&item.shape);
    if (!quad || quad->texture) return false;
    const auto& [bl, br, tr, tl] = quad->corners;
    if (bl.y != br.y || br.x != tr.x || tr.y != tl.y || tl.x != bl.x) return false;
    const float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x), y0 = std::min(bl.y, tl.y), y1 = std::max(bl.y, tl.y);
    return x0 <= static_cast<float>(area.x) && x1 >= static_cast<float>(area.x + area.width) &&
           y0 <= static_cast<float>(area.y) && y1 >= static_cast<float>(area.y + area.height);
}

bool coversOpaquely(const DrawItem& item, PixelRect area) {
    return coversWholly(item, area) && std::get<DrawQuad>(item.shape).tint.a >= 1.0f;
}

// The items that can show in the area: none below the last opaque colour over all of it.
std::span<const DrawItem> visibleIn(const DrawList& list, PixelRect area) {
    std::size_t first = list.size();
    while (first > 0 && !coversOpaquely(list[first - 1], area)) --first;
    if (first > 0) --first;
    return std::span<const DrawItem>(list).subspan(first);
}

// The colour of a pixel that only the area's whole covers reach: the clear colour with each painted over
// it in order, by the same rasteriser.
Pixel plainColour(std::span<const DrawItem> list, PixelRect area, Pixel background) {
    Texture pixel(1, 1);
    pixel.set(0, 0, background);
    for (const DrawItem& item : list) {
        if (!coversWholly(item, area)) continue;
        DrawQuad unit = std::get<DrawQuad>(item.shape);
        unit.corners = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        paintQuad(pixel, {0, 0, 1, 1}, unit);
    }
    return pixel.at(0, 0);
}

// The plain colours over the whole screen at the end of the list, taken off it and composed into one map
// in the order they would have been painted; nothing when there are none.
std::optional<ChannelMap> peelVeils(DrawList& list, int width, int height) {
    const PixelRect screen{0, 0, width, height};
    std::size_t first = list.size();
    while (first > 0 && coversWholly(list[first - 1], screen)) --first;
    if (first == list.size()) return std::nullopt;
    ChannelMap map = ChannelMap::identity();
    for (std::size_t i = first; i < list.size(); ++i) map = map.then(plainQuadMap(std::get<DrawQuad>(list[i].shape).tint));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
    return map;
}

}  // namespace

namespace {

TextMetrics metricsOf(const std::shared_ptr<TextRasterizer>& text) {
    TextRasterizer* const font = text.get();
    return {[font](std::string_view s, int pixelSize, bool bold) {
                return font ? static_cast<float>(font->lineWidth(s, pixelSize, bold)) : 0.0f;
            },
            [font](int pixelSize) { return font ? static_cast<float>(font->lineHeight(pixelSize)) : 0.0f; }};
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(std::shared_ptr<TextRasterizer> text)
    : text_(std::move(text)), enlarger_(metricsOf(text_)) {}

void SoftwareRenderer::draw(Scene& scene) {
    readied_.reset();
    if (&scene != scene_ || scene.name() != sceneName_) {
        // The last scene's texts are gone with it.
        lines_.clear();
        scene_ = &scene;
        sceneName_ = scene.name();
        last_.clear();
        drawn_ = false;
    }
    const Screen& screen = scene.engine().screen();
    DrawList list = buildDrawList(scene, scene.engine().camera());
    if (text_) enlarger_.apply(list, scene.engine().camera().textEnlargement);
    const int width = screen.width(), height = screen.height();
    std::optional<ChannelMap> veil = veilsApart_ ? peelVeils(list, width, height) : std::nullopt;
    if (veil != veil_) {
        veil_ = std::move(veil);
        veilChanged_ = true;
    }
    const Pixel background = opaque(scene.engine().camera().backgroundColor);
    if (!drawn_ || width_ != width || height_ != height || background != background_) {
        if (width_ != width || height_ != height) {
            width_ = width, height_ = height;
            if (keepsFrame_) frame_ = Texture(width, height);
        }
        pending_.assign(1, PixelRect{0, 0, width, height});
        drawn_ = true;
        background_ = background;
    } else {
        const auto bounds = [&](const DrawItem& item) { return paintedBounds(item, width, height); };
        for (const PixelRect& area : changedAreas(last_, list, bounds)) addArea(pending_, area);
    }
    last_ = std::move(list);
    // Nobody sees the frame under a veil that hides it all (the black between two scenes): a new scene is
    // painted a share a frame there, so it is ready when it shows instead of costing one long frame. With no
    // frame kept the window paints the share when it shows the frame.
    if (!paintOnDemand_ && keepsFrame_) {
        if (veil_ && veil_->hidesAll()) paintSome(static_cast<long long>(width) * height / kHiddenShares);
        else paintPending();
    }
    lines_.endFrame();
}

void SoftwareRenderer::paintPending() { paintSome(std::numeric_limits<long long>::max()); }

std::vector<PixelRect> SoftwareRenderer::takePending(long long pixels) {
    std::vector<PixelRect> left, parts;
    for (const PixelRect& area : pending_) {
        if (pixels <= 0) {
            left.push_back(area);
            continue;
        }
        const long long size = static_cast<long long>(area.width) * area.height;
        const int rows = size <= pixels ? area.height : static_cast<int>(std::max<long long>(1, pixels / area.width));
        parts.push_back({area.x, area.y, area.width, rows});
        pixels -= static_cast<long long>(area.width) * rows;
        if (rows < area.height) left.push_back({area.x, area.y + rows, area.width, area.height - rows});
    }
    pending_ = std::move(left);
    return parts;
}

void SoftwareRenderer::paintSome(long long pixels) {
    if (pending_.empty() || !keepsFrame_) return;
    const std::vector<PixelRect> parts = takePending(pixels);
    paintAreas(parts);
    for (const PixelRect& part : parts) addArea(redrawn_, part);
    frame_.markChanged();
}

PaintWorkers* SoftwareRenderer::workersFor(long long pixels) {
    if (pixels < kSharedPixels) return nullptr;
    if (!workers_) workers_ = std::make_unique<PaintWorkers>(PaintWorkers::helpersForThisMachine());
    return workers_->helpers() > 0 ? workers_.get() : nullptr;
}

void SoftwareRenderer::paintAreas(const std::vector<PixelRect>& areas) {
    long long pixels = 0;
    for (const PixelRect& area : areas) pixels += static_cast<long long>(area.width) * area.height;
    PaintWorkers* const workers = workersFor(pixels);
    if (!workers) {
        for (const PixelRect& area : areas) paint(frame_, last_, area, background_);
        return;
    }
    // Bands of rows, a few for each thread so that a busy band does not hold the others up. A band paints its
    // rows of every area, so two areas that overlap are never painted by two threads at once; a row is
    // painted the same whichever band it falls in.
    const PreparedTexts texts = prepareTexts(last_, areas);
    int top = areas.front().y, bottom = top;
    for (const PixelRect& area : areas) top = std::min(top, area.y), bottom = std::max(bottom, area.y + area.height);
    const int bands = static_cast<int>(kBandsPerThread) * static_cast<int>(workers->helpers() + 1);
    const int rows = std::max(kFewestBandRows, (bottom - top + bands - 1) / bands);
    const auto band = [&](std::size_t i) {
        const int first = top + static_cast<int>(i) * rows;
        for (const PixelRect& area : areas) {
            const PixelRect part = intersect(area, {area.x, first, area.width, rows});
            if (part.height > 0) paint(frame_, last_, part, background_, &texts);
        }
    };
    workers->run(static_cast<std::size_t>((bottom - top + rows - 1) / rows), band);
}

SoftwareRenderer::PreparedTexts SoftwareRenderer::prepareTexts(const DrawList& list, const std::vector<PixelRect>& areas) {
    PreparedTexts texts{list.data(), std::vector<std::vector<DrawQuad>>(list.size())};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* text = std::get_if<DrawText>(&list[i].shape);
        if (!text) continue;
        const PixelRect bounds = pixelBounds(list[i], width_, height_);
        if (std::any_of(areas.begin(), areas.end(), [&](PixelRect a) { return intersect(a, bounds).width > 0; }))
            texts.quads[i] = textQuads(*text);
    }
    return texts;
}

std::optional<PixelRect> SoftwareRenderer::takeRedrawnArea() {
    if (redrawn_.empty()) return std::nullopt;
    PixelRect all;
    for (const PixelRect& area : std::exchange(redrawn_, {})) all = unite(all, area);
    return all;
}

void SoftwareRenderer::setPaintOnDemand(bool onDemand) {
    paintOnDemand_ = onDemand;
    if (!onDemand) paintPending();
}

void SoftwareRenderer::setVeilsApart(bool apart) {
    if (apart == veilsApart_) return;
    veilsApart_ = apart;
    // The next frame compares with a list whose veils were painted in, or the other way round.
    drawn_ = false;
    if (!apart && veil_) veil_.reset(), veilChanged_ = true;
}

Texture SoftwareRenderer::veiled(Texture pixels) const {
    if (!veil_) return pixels;
    for (Pixel& p : pixels.pixels()) p = (*veil_)(p);
    return pixels;
}

Texture SoftwareRenderer::readPixels(PixelRect rect) {
    if (keepsFrame_) {
        paintPending();
        return veiled(copyPixels(frame_, rect));
    }
    // Only the rows asked for are painted, in a buffer of their own.
    Texture out = copyPixels(Texture{}, rect);
    const PixelRect inside = drawn_ ? intersect(rect, whole()) : PixelRect{};
    if (inside.width <= 0) return out;
    std::vector<Pixel> rows(static_cast<std::size_t>(width_) * static_cast<std::size_t>(inside.height));
    const PaintTarget band(rows.data(), width_, height_, inside.y, inside.y + inside.height);
    paint(band, last_, inside, background_);
    for (int y = inside.y; y < inside.y + inside.height; ++y)
        std::copy(band.row(y) + inside.x, band.row(y) + inside.x + inside.width,
                  out.pixels().data() + static_cast<std::size_t>(y - rect.y) * rect.width + (inside.x - rect.x));
    return veiled(std::move(out));
}

Texture SoftwareRenderer::captureScreen() {
    if (keepsFrame_) {
        paintPending();
        return veiled(frame_);
    }
    if (!drawn_) return {};
    Texture out(width_, height_);
    paint(out, last_, whole(), background_);
    return veiled(std::move(out));
}

void SoftwareRenderer::keepNoFrame(std::size_t bandPixels) {
    keepsFrame_ = false;
    bands_ = BandScaler(bandPixels);
    frame_ = Texture{};
}

bool SoftwareRenderer::hasChanges() const { return !pending_.empty() || !redrawn_.empty() || prepainted_.has_value(); }

void SoftwareRenderer::prepaint(const OutputPixels& out) {
    if (keepsFrame_ || !drawn_ || !out.pixels || out.width <= 0 || out.height <= 0) return;
    const Letterbox box = fitLetterbox(width_, height_, out.width, out.height);
    OutputPixels into = out;
    pending_.clear();
    paintAreasInto({whole()}, box, into);
    prepainted_ = Prepainted{shapeOf(out), box, out.pixels, out.pitch};
}

void SoftwareRenderer::prepareToPaint() {
    if (!drawn_) return;
    workersFor(static_cast<long long>(width_) * height_);
    readied_ = prepareTexts(last_, {whole()});
}

bool SoftwareRenderer::prepaintedInto(const Letterbox& box, const OutputPixels& out) {
    const std::optional<Prepainted> ahead = std::exchange(prepainted_, std::nullopt);
    return ahead && ahead->shape == shapeOf(out) && ahead->box == box && ahead->pixels == out.pixels && ahead->pitch == out.pitch;
}

std::vector<PixelRect> SoftwareRenderer::paintInto(const Letterbox& box, OutputPixels& out, bool all) {
    if (keepsFrame_) {
        // A kept frame is painted as ever (draw paints it unless on demand) and scaled from.
        if (paintOnDemand_) paintPending();
        if (all) redrawn_.assign(1, whole());
        std::vector<PixelRect> written;
        for (const PixelRect& area : takeRedrawnAreas())
            if (const PixelRect r = scaleIntoOutput(frame_, area, box, out); r.width > 0 && r.height > 0) written.push_back(r);
        return written;
    }
    std::vector<PixelRect> written;
    if (all && prepaintedInto(box, out)) written.push_back(intersect({box.x, box.y, box.width, box.height}, {0, 0, out.width, out.height}));
    else if (all) pending_.assign(1, whole());
    prepainted_.reset();
    // Under a veil that hides everything a share of the frame is painted each time (see draw), even when the
    // whole is asked for (a new design size under the black between two scenes): what lies under it shows
    // nowhere until the veil lets it through, and by then the rest has been painted.
    const bool hidden = veil_ && veil_->hidesAll();
    const long long share = hidden ? static_cast<long long>(width_) * height_ / kHiddenShares : std::numeric_limits<long long>::max();
    for (const PixelRect& r : paintAreasInto(takePending(share), box, out)) written.push_back(r);
    return written;
}

std::vector<PixelRect> SoftwareRenderer::paintAreasInto(const std::vector<PixelRect>& areas, const Letterbox& box, OutputPixels& out) {
    std::vector<PixelRect> written;
    for (const PixelRect& area : areas) {
        PaintWorkers* const workers = workersFor(static_cast<long long>(area.width) * area.height);
        // Texts become quads here, on the drawing thread, when other threads paint, unless they were readied.
        const std::optional<PreparedTexts> texts =
            workers && !readied_ ? std::optional(prepareTexts(last_, {area})) : std::nullopt;
        const PreparedTexts* const quads = readied_ ? &*readied_ : texts ? &*texts : nullptr;
        const auto paintBand = [&](const PaintTarget& band, PixelRect part) {
            paint(band, last_, part, background_, quads);
        };
        const PixelRect r = bands_.scale(width_, height_, area, box, out, paintBand, workers);
        if (r.width > 0 && r.height > 0) written.push_back(r);
    }
    return written;
}

Texture SoftwareRenderer::drawOffscreen(DrawList list, const OffscreenFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return {};
    if (text_) enlarger_.apply(list, frame.textEnlargement);
    Texture out(frame.width, frame.height);
    paint(out, list, {0, 0, frame.width, frame.height}, opaque(frame.background));
    return out;
}

Texture SoftwareRenderer::paintSeparately(const DrawList& list, PixelRect area, Pixel background) {
    if (scratch_.width() != width_ || scratch_.height() != height_) scratch_ = Texture(width_, height_);
    const PixelRect inside = intersect(area, whole());
    if (inside.width > 0 && inside.height > 0) paint(scratch_, list, inside, background);
    return copyPixels(scratch_, area);
}

void SoftwareRenderer::paint(const PaintTarget& target, const DrawList& all, PixelRect within, Pixel background,
                             const PreparedTexts* texts) {
    const PixelRect area = intersect(within, target.held());
    if (area.width <= 0) return;
    // Rows that nothing but plain colours over the whole area reach (the clear colour under a fade) are
    // all one colour: that colour is worked out once and the rows filled with it. Nothing under an opaque
    // colour over the whole area can show.
    const std::span<const DrawItem> list = visibleIn(all, area);
    std::vector<Band> busy;
    for (const DrawItem& item : list) {
        const PixelRect bounds = intersect(area, pixelBounds(item, target.width, target.height));
        if (bounds.width > 0 && !coversWholly(item, area)) busy.push_back({bounds.y, bounds.y + bounds.height});
    }
    std::sort(busy.begin(), busy.end(), [](Band a, Band b) { return a.first < b.first; });
    std::optional<Pixel> plain;
    int y = area.y;
    const auto fillTo = [&](int end) {
        if (end <= y) return;
        if (!plain) plain = plainColour(list, area, background);
        clearArea(target, {area.x, y, area.width, end - y}, *plain);
    };
    for (std::size_t i = 0; i < busy.size();) {
        Band band = busy[i++];
        while (i < busy.size() && busy[i].first <= band.end) band.end = std::max(band.end, busy[i++].end);
        fillTo(band.first);
        paintAll(target, list, {area.x, band.first, area.width, band.end - band.first}, background, texts);
        y = band.end;
    }
    fillTo(area.y + area.height);
}

void SoftwareRenderer::paintAll(const PaintTarget& target, std::span<const DrawItem> list, PixelRect area, Pixel background,
                                const PreparedTexts* texts) {
    clearArea(target, area, background);
    for (const DrawItem& item : list) {
        // Each item is sampled as the whole frame's paint samples it, within its own bounds.
        const PixelRect reach = pixelBounds(item, target.width, target.height);
        const PixelRect clip = intersect(area, reach);
        if (clip.width <= 0) continue;
        if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) {
            paintQuad(target, clip, *quad, reach);
        } else if (texts) {
            for (const DrawQuad& line : texts->quads[static_cast<std::size_t>(&item - texts->first)]) paintQuad(target, clip, line, reach);
        } else {
            for (const DrawQuad& line : textQuads(std::get<DrawText>(item.shape))) paintQuad(target, clip, line, reach);
        }
    }
}

PixelRect SoftwareRenderer::paintedBounds(const DrawItem& item, int width, int height) {
    const PixelRect bounds = pixelBounds(item, width, height);
    const auto* text = std::get_if<DrawText>(&item.shape);
    if (!text || bounds.width <= 0) return bounds;
    PixelRect painted;
    for (const DrawQuad& line : textQuads(*text)) painted = unite(painted, quadArea(line, bounds));
    return painted;
}

std::vector<DrawQuad> SoftwareRenderer::textQuads(const DrawText& text) {
    std::vector<DrawQuad> quads;
    if (!text_) return quads;
    const int pixelSize = static_cast<int>(std::lround(text.fontSize));
    if (pixelSize < 1 || text.scale.x <= 0.0f || text.scale.y <= 0.0f) return quads;
    const auto measure = [&](std::string_view s) { return text_->lineWidth(s, pixelSize, text.bold); };
    const std::vector<std::string> lines = breakLines(text.text, text.box.width / text.scale.x, measure);
    const float lineHeight = static_cast<float>(text_->lineHeight(pixelSize)) * text.scale.y;
    const float top = text.box.y + text.box.height * 0.5f + lineHeight * static_cast<float>(lines.size()) * 0.5f;
    const bool unscaled = text.scale.x == 1.0f && text.scale.y == 1.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto texture = lines_.line(*text_, lines[i], pixelSize, text.bold);
        if (texture->empty()) continue;
        const float width = static_cast<float>(texture->width()) * text.scale.x;
        const float height = static_cast<float>(texture->height()) * text.scale.y;
        float left = text.box.x;
        if (text.alignment == TextAlignment::Center) left += (text.box.width - width) * 0.5f;
        if (text.alignment == TextAlignment::Right) left += text.box.width - width;
        float bottom = top - lineHeight * static_cast<float>(i + 1) + (lineHeight - height) * 0.5f;
        // Whole pixels keep unscaled text crisp: each glyph pixel lands on one screen pixel.
        if (unscaled) left = std::round(left), bottom = std::round(bottom);
        const Rect source{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        quads.push_back(DrawQuad{texture, 0, source,
                                 {Vec2{left, bottom}, Vec2{left + width, bottom}, Vec2{left + width, bottom + height},
                                  Vec2{left, bottom + height}},
                                 text.color});
    }
    return quads;
}

}  // namespace zenvi::platform
