// The looks of panels and buttons by kind: colours of body, lip and ink, and the tints of their states.
#include <algorithm>

#include "scenes/style.h"

namespace zenvi::scenes {

using platform::Color;

float fontSize(TextSize size) {
    switch (size) {
        case TextSize::Title:
            return fontSizes::title;
        case TextSize::Heading:
            return fontSizes::heading;
        case TextSize::Body:
            return fontSizes::body;
        case TextSize::Caption:
            return fontSizes::caption;
    }
    // Reached only by a value outside TextSize, since each enumerator returns above.
    return fontSizes::body;
}

bool isBold(TextSize size) {
    return size == TextSize::Title || size == TextSize::Heading;
}

art::PanelLook panelLook() {
    art::PanelLook look;
    look.fill = palette::panel;
    look.cornerRadius = metrics::panelCornerRadius;
    look.borderWidth = 4.0f;
    look.border = palette::panelBorder;
    look.shadowBlur = 40.0f;
    look.shadowOffset = 16.0f;
    look.shadow = {0.0f, 0.0f, 0.0f, 0.38f};
    return look;
}

art::PanelLook boardLook() {
    art::PanelLook look;
    // Darker than both palette grounds; the thin white rim at 12% opacity marks the tray's edge
    // against them.
    look.fill = rgb(0x0B1020);
    look.cornerRadius = 18.0f;
    look.borderWidth = 3.0f;
    look.border = {1.0f, 1.0f, 1.0f, 0.12f};
    return look;
}

art::PanelLook tagLook() {
    art::PanelLook look;
    // The same colour as palette::backgroundDeep but written out, so a palette change does not
    // reach it. At 0.92 opacity over pure white, plain blending gives about (38, 45, 65), still
    // dark enough for white text.
    look.fill = rgb(0x131B30, 0.92f);
    look.cornerRadius = 14.0f;
    return look;
}

art::PanelLook buttonLook(ButtonKind kind, float cornerRadius) {
    art::PanelLook look;
    // Only negative radii are corrected here, because the button's size is not known yet. An icon
    // button passes half its diameter, 68 of 136, which makes the body a circle.
    look.cornerRadius = std::max(cornerRadius, 0.0f);
    if (kind == ButtonKind::Ghost) {
        // Glass: a faint face and a fine rim, flat, so it never competes with the main action.
        look.fill = {1.0f, 1.0f, 1.0f, 0.10f};
        look.borderWidth = 4.0f;
        look.border = {1.0f, 1.0f, 1.0f, 0.55f};
        // Leaving early keeps the gradient, lip and shadow at PanelLook's defaults.
        return look;
    }
    look.gradient = kind == ButtonKind::Secondary ? 0.06f : 0.16f;
    look.lipHeight = 10.0f;
    look.shadowBlur = 14.0f;
    look.shadowOffset = 6.0f;
    look.shadow = {0.0f, 0.0f, 0.0f, 0.30f};
    switch (kind) {
        case ButtonKind::Primary:
            look.fill = palette::primary, look.lip = palette::primaryDark;
            break;
        case ButtonKind::Secondary:
            look.fill = palette::panel, look.lip = rgb(0xD3C2AA);
            break;
        case ButtonKind::Danger:
            look.fill = palette::danger, look.lip = rgb(0xA8343B);
            break;
        // Ghost has already returned; the case only keeps the switch complete.
        case ButtonKind::Ghost:
            break;
    }
    return look;
}

Color buttonInk(ButtonKind kind) {
    // The cream body needs dark ink. This is also the primary button's lip colour, so changing
    // primaryDark alters both.
    return kind == ButtonKind::Secondary ? palette::primaryDark : palette::textOnPrimary;
}

Color pressedTint(ButtonKind kind) {
    // Glass has little colour to darken, so it takes a deeper tint to show the press.
    return kind == ButtonKind::Ghost ? Color{0.55f, 0.55f, 0.55f, 1.0f} : Color{0.84f, 0.84f, 0.84f, 1.0f};
}

// The alpha multiplies too: a Ghost face of 0.10 drops to 0.04 and its rim from 0.55 to 0.22,
// while its colour stays white.
Color disabledTint(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
        case ButtonKind::Danger:
            return {0.58f, 0.60f, 0.64f, 0.55f};
        case ButtonKind::Secondary:
            return {0.74f, 0.74f, 0.78f, 0.55f};
        case ButtonKind::Ghost:
            return {1.0f, 1.0f, 1.0f, 0.40f};
    }
    return {0.62f, 0.62f, 0.62f, 0.55f};
}

}  // namespace zenvi::scenes
