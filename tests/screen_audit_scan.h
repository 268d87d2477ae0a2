// One frame of the game audited from its pixels and its objects: what a player reads must stand out
// from what lies behind it, and what a player taps must not lie over the puzzle or over other controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/colour_vision.h"
#include "platform/engine.h"
#include "platform/software_renderer.h"

namespace zenvi::testing::audit {

// What the audit asks of a screen beyond the common rules.
struct FrameRules {
    // Design pixels from which a text counts as large (3:1 is then enough), regular and bold.
    float largeText = 0.0f;
    float largeBoldText = 0.0f;
    // The smallest text, in design pixels, that stays legible on the smallest display.
    float smallestText = 0.0f;
    // The tiles lie in a grid: their union is the board, and no control may lie over it.
    bool boardFromTiles = true;
    // The pieces lie loose (the jigsaw): none may overlap another.
    bool piecesApart = false;
    // The tiles are cards of a strip that scrolls past the screen's edges (the showcase picker).
    bool tilesScroll = false;
    // Objects (by path) that are the board too, e.g. the jigsaw's tray.
    std::vector<std::string> boardPaths;
    // Contrast is judged on the frame as this colour vision sees it.
    std::optional<platform::ColourVision> seenAs;
};

// One broken rule: which rule, the object (by path), the other object where two are involved, and the
// measure that broke it.
struct Finding {
    std::string rule;
    std::string path;
    std::string other;
    std::string detail;
};

// The rule names, as findings carry them.
namespace rule {
inline constexpr const char* contrast = "contrast";
inline constexpr const char* tinyText = "text too small";
inline constexpr const char* textAtEdge = "text cut by or jammed against the screen edge";
inline constexpr const char* textOverText = "text over text";
inline constexpr const char* textCut = "text cut by its box";
inline constexpr const char* textOverControl = "text over a control";
inline constexpr const char* controlCut = "control cut by the screen edge";
inline constexpr const char* controlAtPanelEdge = "control at its panel's edge";
inline constexpr const char* controlOverControl = "control over control";
inline constexpr const char* controlOverTile = "control over a tile";
inline constexpr const char* controlOverBoard = "control over the board";
inline constexpr const char* tileCut = "tile cut by the screen edge";
inline constexpr const char* pieceOverPiece = "piece over piece";
}  // namespace rule

// Audits the frame the renderer drew last. Only what lies in front of the topmost full-screen dimmer or
// backdrop counts: what a dialog covers is neither read nor pressed.
std::vector<Finding> auditFrame(platform::Engine& engine, platform::SoftwareRenderer& renderer, const FrameRules& rules);

}  // namespace zenvi::testing::audit
