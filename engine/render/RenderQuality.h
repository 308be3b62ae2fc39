#pragma once
#include <optional>
#include <string_view>

namespace rb {

/** How much the renderer spends on a frame; the levels are ordered from cheapest up. */
enum class QualityLevel : int { Low = 0, Medium = 1, High = 2 };

/** What a quality level sets. */
struct QualitySettings {
    /** Texels on a side of the square shadow map (0: none, see cheapShading). */
    int shadowMapSize = 2048;
    /** Shadow filter taps on a side (3: a soft 3x3 kernel, 1: one hardware-filtered tap). */
    int shadowTaps = 3;
    /** Share of the light's shadowed area kept around the camera's focus (the ball). */
    float shadowArea = 1.0f;
    /** Multisampling of the scene target (0: none). */
    int samples = 4;
    /** The scene is drawn at this share of the window's pixels a side and scaled up. */
    float renderScale = 1.0f;
    /** Share of the live particles drawn. */
    float effectDensity = 1.0f;
    /**
     * The cheap shading: dots and marble draw plain, gamma 2, a plainer sky gradient, and only
     * spheres (the ball) cast shadows, worked out exactly per pixel with no shadow map or pass.
     */
    bool cheapShading = false;
    /** Primitives draw their coarse versions (fewer triangles, same shape). */
    bool coarseMeshes = false;
};

QualitySettings SettingsFor(QualityLevel level);
const char* QualityName(QualityLevel level);
/** "low", "medium", "high"; nullopt for anything else. */
std::optional<QualityLevel> ParseQualityLevel(std::string_view name);
/** Where an automatic choice starts: low on a software rasteriser, high on anything else. */
QualityLevel InitialQualityFor(std::string_view deviceName);
/** True for the names software GL drivers give themselves (llvmpipe, softpipe, SwiftShader...). */
bool IsSoftwareRenderer(std::string_view deviceName);

/** The store key of the player's choice: "auto" (or absent), "low", "medium" or "high". */
inline constexpr const char* kRenderQualityKey = "RENDER_QUALITY";

}  // namespace rb
