#pragma once
// PNG files in and out (stb_image behind this header).
#include <cstdint>
#include <string>
#include <vector>

namespace rb {

/** RGBA8 pixels, rows from the top. */
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/** Reads an image file (PNG, also JPEG/TGA/BMP) as RGBA8; false and a reason on failure. */
bool LoadImage(const std::string& path, PixelImage& out, std::string& error);
/** Writes RGBA8 pixels as a PNG; false on failure. */
bool SavePng(const std::string& path, const PixelImage& image);

}  // namespace rb
