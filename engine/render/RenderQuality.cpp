/*
 * Maps quality levels to renderer settings and names, and picks a starting level from the device
 * name. Parsing compares against the same table that names the levels, so the two can't disagree.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rb {

QualitySettings SettingsFor(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low:
            // Values follow the field order of QualitySettings, so a field inserted there shifts
            // them. A render scale of 0.5 draws a 1920x1080 window at 960x540, a quarter of the
            // pixels.
            return {0, 1, 0.6f, 0, 0.5f, 0.5f, true, true};
        case QualityLevel::Medium:
            return {1024, 1, 0.8f, 0, 0.75f, 0.75f};
        case QualityLevel::High:
            break;
    }
    return {};
}

const char* QualityName(QualityLevel level) {
    static const char* const kNames[] = {"low", "medium", "high"};
    return kNames[static_cast<int>(level)];
}

std::optional<QualityLevel> ParseQualityLevel(std::string_view name) {
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        if (name == QualityName(level)) return level;
    return std::nullopt;
}

bool IsSoftwareRenderer(std::string_view deviceName) {
    std::string lower(deviceName);
    // Lower-casing a copy makes the match ignore case; the unsigned char parameter keeps negative
    // values out of tolower, where they are undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (lower.find(soft) != std::string::npos) return true;
    return false;
}

QualityLevel InitialQualityFor(std::string_view deviceName) {
    return IsSoftwareRenderer(deviceName) ? QualityLevel::Low : QualityLevel::High;
}

}  // namespace rb
