// Star rows and star totals: icons over a tag; an outlined star is a light star with a smaller dark one on
// it.
#include "scenes/star_marks.h"

#include <string>

#include "platform/scene.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kStar = 32.0f;
constexpr float kHole = 17.0f;  // the dark star inside an outlined one
constexpr float kStarStep = 34.0f;
constexpr Vec2 kRowTag{3.0f * kStarStep + 12.0f, 44.0f};
constexpr Vec2 kTotalTag{130.0f, 48.0f};
// The tag's own dark, so the hole reads as the tag showing through.
constexpr platform::Color kHoleColor = rgb(0x1B2233);
constexpr platform::Color kOutline = rgb(0xF2F2F2);

SceneObject& tagged(SceneObject& parent, Style& style, std::string name, Vec2 centre, Vec2 size) {
    SceneObject& root = parent.scene().createObject(std::move(name), &parent);
    root.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    style.panel(root, "Tag", {0.0f, 0.0f}, size, tagLook()).raycastTarget = false;
    return root;
}

}  // namespace

Vec2 starRowSize() {
    return kRowTag;
}
Vec2 starTotalSize() {
    return kTotalTag;
}

SceneObject& addStarRow(SceneObject& parent, Style& style, Vec2 centre, std::int32_t stars) {
    SceneObject& row = tagged(parent, style, "Stars", centre, kRowTag);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{(static_cast<float>(i) - 1.0f) * kStarStep, 0.0f};
        const std::string n = std::to_string(i + 1);
        if (i < stars) {
            style.icon(row, "Star" + n, at, Icon::Star, kStar);
            continue;
        }
        style.icon(row, "Empty" + n, at, Icon::Star, kStar, kOutline);
        style.icon(row, "Hole" + n, at, Icon::Star, kHole, kHoleColor);
    }
    return row;
}

SceneObject& addStarTotal(SceneObject& parent, Style& style, Vec2 centre, std::int32_t total) {
    SceneObject& tag = tagged(parent, style, "StarTotal", centre, kTotalTag);
    style.icon(tag, "Star", {-kTotalTag.x * 0.5f + 30.0f, 0.0f}, Icon::Star, kStar);
    platform::Text& count = style.label(tag, "Count", {18.0f, 0.0f}, std::to_string(total), TextSize::Caption,
                                        palette::textOnPrimary, {kTotalTag.x - 60.0f, kTotalTag.y});
    count.alignment = platform::TextAlignment::Left;
    return tag;
}

}  // namespace zenvi::scenes
