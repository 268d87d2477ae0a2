// How a frame looks to a player with one of the three kinds of dichromacy, for the checks that what a screen
// tells by colour also reads without it.
#pragma once

#include <array>
#include <string_view>

#include "platform/texture.h"

namespace zenvi::platform {

// Red-blind, green-blind and blue-blind vision, each at full severity.
enum class ColourVision { Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array kColourVisions{ColourVision::Protanopia, ColourVision::Deuteranopia,
                                           ColourVision::Tritanopia};

// "protanopia", "deuteranopia", "tritanopia".
std::string_view colourVisionName(ColourVision vision);

// The pixel as that vision sees it: the simulation matrix of Machado, Oliveira and Fernandes (2009) at
// severity 1, applied in linear RGB; alpha is kept.
Pixel seenWith(ColourVision vision, Pixel pixel);

// Every pixel of the texture as that vision sees it.
void simulateColourVision(Texture& texture, ColourVision vision);

}  // namespace zenvi::platform
