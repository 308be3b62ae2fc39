/*
 * Measures how far two RGBA images differ and turns the result into either an empty string or a
 * message a test can print. MatchReference saves the frame under the build folder, then either
 * stores it as the new reference or loads the existing one, passes both to CompareImages and
 * judges the share of pixels over tolerance.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace rbtest {

ImageDifference CompareImages(const rb::PixelImage& a, const rb::PixelImage& b, int tolerance) {
    ImageDifference d;
    d.sameSize = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    if (!d.sameSize) return d;
    double sum = 0;
    // Steps over four bytes per pixel but reads only the first three, so a difference in alpha is
    // ignored. A pixel counts once, by its worst channel: (10, 20, 30) against (12, 50, 30) gives
    // 30.
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        d.largest = std::max(d.largest, worst);
        if (worst > tolerance) ++d.pixelsOver;
        sum += worst;
    }
    d.mean = a.rgba.empty() ? 0 : sum / static_cast<double>(a.rgba.size() / 4);
    return d;
}

std::string MatchReference(const rb::PixelImage& image, const std::string& name, int tolerance,
                           double maxShareOver) {
    std::string reference =
        std::string(ROLLBALL_SOURCE_DIR) + "/tests/engine/render/reference/" + name + ".png";
    std::filesystem::create_directories(std::string(ROLLBALL_BINARY_DIR) + "/screenshots");
    std::string actual = std::string(ROLLBALL_BINARY_DIR) + "/screenshots/" + name + ".png";
    // Written before any comparison, because the failure message below points to this path.
    rb::SavePng(actual, image);
    const char* update = std::getenv("ROLLBALL_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        return rb::SavePng(reference, image) ? "" : "cannot write " + reference;
    }
    rb::PixelImage expected;
    std::string error;
    if (!rb::LoadImage(reference, expected, error))
        return "no reference " + reference + " (" + error +
               "); run with ROLLBALL_UPDATE_REFERENCES=1";
    ImageDifference d = CompareImages(image, expected, tolerance);
    if (!d.sameSize)
        return "size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
               " differs from the reference " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    // At 1280x720 and the default share of 0.004, 3686 pixels may exceed the tolerance; 3687 fail.
    double share = static_cast<double>(d.pixelsOver) / (image.width * image.height);
    if (share > maxShareOver)
        return std::to_string(d.pixelsOver) + " pixels differ by more than " +
               std::to_string(tolerance) + " (largest " + std::to_string(d.largest) + ", mean " +
               std::to_string(d.mean) + "); see " + actual;
    return "";
}

}  // namespace rbtest
