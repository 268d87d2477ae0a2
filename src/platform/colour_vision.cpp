// The dichromacy matrices and the sRGB transfer both ways, through tables so a whole frame is quick.
#include "platform/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace zenvi::platform {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado et al. 2009, severity 1.0, for linear RGB.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
// Each row sums to 1 within rounding, so a grey, where r, g and b are equal, comes out unchanged.
// Negative entries can push a result outside 0 to 1, which encode clamps.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& matrixOf(ColourVision vision) {
    switch (vision) {
        case ColourVision::Protanopia: return kProtanopia;
        case ColourVision::Deuteranopia: return kDeuteranopia;
        case ColourVision::Tritanopia: return kTritanopia;
    }
    // Reached only by a value cast from outside the enum; it gets a usable matrix, while
    // colourVisionName answers "unknown" for the same value.
    return kDeuteranopia;
}

// In the steepest part of the curve, near black, one step moves the result by 12.92 * 255 / 4096,
// about 0.8 of a byte, so the table skips no dark shade. A much smaller count would.
constexpr int kEncodeSteps = 4096;

struct Transfer {
    std::array<float, 256> toLinear{};
    // One entry more than the steps, because linear 1.0 rounds to index 4096 itself.
    std::array<std::uint8_t, kEncodeSteps + 1> toByte{};
    Transfer() {
        for (int i = 0; i < 256; ++i) {
            const float v = static_cast<float>(i) / 255.0f;
            toLinear[static_cast<std::size_t>(i)] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        }
        for (int i = 0; i <= kEncodeSteps; ++i) {
            const float l = static_cast<float>(i) / kEncodeSteps;
            const float v = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1.0f / 2.4f) - 0.055f;
            toByte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        }
    }
    std::uint8_t encode(float linear) const {
        // The clamp keeps the index within the table, since the matrices give values below 0 and
        // above 1.
        const float at = std::clamp(linear, 0.0f, 1.0f) * kEncodeSteps;
        return toByte[static_cast<std::size_t>(std::lround(at))];
    }
};

const Transfer& transfer() {
    static const Transfer table;  // built once; read-only afterwards
    return table;
}

// Alpha bypasses the matrix and the curve. Protanopia turns opaque red (255, 0, 0) into linear
// 0.152, 0.115 and -0.004, which encode to (109, 95, 0).
Pixel apply(const Matrix& m, const Transfer& t, Pixel p) {
    const float r = t.toLinear[p.r], g = t.toLinear[p.g], b = t.toLinear[p.b];
    return {t.encode(m[0][0] * r + m[0][1] * g + m[0][2] * b), t.encode(m[1][0] * r + m[1][1] * g + m[1][2] * b),
            t.encode(m[2][0] * r + m[2][1] * g + m[2][2] * b), p.a};
}

}  // namespace

std::string_view colourVisionName(ColourVision vision) {
    switch (vision) {
        case ColourVision::Protanopia: return "protanopia";
        case ColourVision::Deuteranopia: return "deuteranopia";
        case ColourVision::Tritanopia: return "tritanopia";
    }
    return "unknown";
}

Pixel seenWith(ColourVision vision, Pixel pixel) { return apply(matrixOf(vision), transfer(), pixel); }

void simulateColourVision(Texture& texture, ColourVision vision) {
    const Matrix& m = matrixOf(vision);
    const Transfer& t = transfer();
    // apply takes its pixel by value, so all three channels are computed from the old colour
    // although the result overwrites it.
    for (Pixel& p : texture.pixels()) p = apply(m, t, p);
    texture.markChanged();
}

}  // namespace zenvi::platform
