// PNG files of textures: screenshots, the contact sheet of the game's pictures, and reading them back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/texture.h"

namespace zenvi::platform {

// An 8-bit RGBA PNG of the texture, top row first as PNG stores it.
std::vector<std::uint8_t> encodePng(const Texture& texture);
// Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what encodePng and common tools write); anything
// else, or damaged data, gives nothing and a reason.
std::optional<Texture> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Writes the file whole or not at all (through a new temporary beside it, see replaceFile); false and a
// reason on failure, and nothing written when the path is a link, a folder, a FIFO or a device.
bool writePng(const std::filesystem::path& path, const Texture& texture, std::string* error = nullptr);
std::optional<Texture> readPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace zenvi::platform
