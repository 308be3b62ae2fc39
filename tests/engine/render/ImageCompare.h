#pragma once
// Compares a rendered frame with a reference PNG within a small per-pixel tolerance.
#include <string>

#include "engine/render/ImageFile.h"

namespace rbtest {

struct ImageDifference {
    bool sameSize = false;
    /** Pixels whose largest channel difference exceeds the tolerance. */
    int pixelsOver = 0;
    int largest = 0;
    double mean = 0;
};

ImageDifference CompareImages(const rb::PixelImage& a, const rb::PixelImage& b, int tolerance);

/**
 * Checks image against tests/engine/render/reference/NAME.png: at most maxShareOver of the
 * pixels may differ by more than tolerance in a channel. With ROLLBALL_UPDATE_REFERENCES=1 it
 * writes the reference instead. Returns an empty string on success, else what differed; the
 * frame is also written to the build folder for a look.
 */
std::string MatchReference(const rb::PixelImage& image, const std::string& name, int tolerance = 12,
                           double maxShareOver = 0.004);

}  // namespace rbtest
