/*
 * Moves RGBA images between files and PixelImage through stb, copying decoded pixels so that stb's
 * buffer is freed before returning.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace rb {

bool LoadImage(const std::string& path, PixelImage& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The 4 forces RGBA output; channels receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool SavePng(const std::string& path, const PixelImage& image) {
    // The writer reads width * height * 4 bytes, so a shorter buffer would be overrun.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace rb
