// The displays the game is shown on, and what they make of the design screen's sizes.
#pragma once

#include <algorithm>
#include <array>

#include "platform/frame_scaler.h"

namespace zenvi::testing::audit {

// The renderer always paints the design screen (1080 × 1920 or 1920 × 1080) and the window or the page
// scales it whole, keeping its proportions; so what sits where, and what lies behind a text, is the same on
// every display, and the audit renders each screen once. What the display changes is how big a text
// reaches the eye: a phone shows the design at about a third of its size. Text sizes are therefore judged
// on the smallest display, where a heading may still count as large text and a caption must stay legible.
struct Display {
    const char* name;
    int width, height;  // window or page pixels (CSS pixels in a browser), held upright
    bool turnsWithScene;  // the window follows the scene, the browser turns a landscape scene on a phone
};

inline constexpr std::array kDisplays{
    Display{"desktop window", 540, 960, true},  // the window opens at half the design size
    Display{"full HD screen", 1920, 1080, false},
    Display{"phone browser", 390, 844, true},
};

// Display pixels per design pixel on the smallest display, for a design screen of that size.
inline float smallestScale(int designWidth, int designHeight) {
    const bool landscape = designWidth > designHeight;
    float smallest = 1e9f;
    for (const Display& d : kDisplays) {
        const bool turned = d.turnsWithScene && landscape != (d.width > d.height);
        const int w = turned ? d.height : d.width, h = turned ? d.width : d.height;
        smallest = std::min(smallest, platform::fitLetterbox(designWidth, designHeight, w, h).scale);
    }
    return smallest;
}

// Large text as the usual definition counts it, at 24 pixels (18.66 bold) of the smallest display.
inline float largeTextDesignPixels(int designWidth, int designHeight, bool bold) {
    return (bold ? 18.66f : 24.0f) / smallestScale(designWidth, designHeight);
}

// Below 12 pixels of the smallest display a text is hard to read at arm's length.
inline float smallestTextDesignPixels(int designWidth, int designHeight) {
    return 12.0f / smallestScale(designWidth, designHeight);
}

}  // namespace zenvi::testing::audit
