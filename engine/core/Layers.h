#pragma once
// Collision layers: every object carries one (SceneObject::Layer), queries take a mask of them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rb {

/** Layer indices 0..31 with names; a few are fixed, the rest can be named by the game. */
class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFx = 1;
    /** Objects on this layer are skipped by ray casts with the default mask. */
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUi = 5;

    static constexpr uint32_t kAllMask = 0xFFFFFFFFu;
    /** What ray casts see unless told otherwise: every layer but IgnoreRaycast. */
    static constexpr uint32_t kRaycastMask = kAllMask & ~(1u << kIgnoreRaycast);

    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kCount ? 1u << layer : 0u;
    }

    /** The layer with this name, or -1. */
    static int FromName(std::string_view name) {
        const auto& names = Names();
        for (int i = 0; i < kCount; ++i)
            if (!names[i].empty() && names[i] == name) return i;
        return -1;
    }
    /** The name of a layer ("" when unnamed or out of range). */
    static const std::string& Name(int layer) {
        static const std::string none;
        return layer >= 0 && layer < kCount ? Names()[layer] : none;
    }
    /** Names a free layer (8..31 are the game's); returns false when out of range or taken. */
    static bool Define(int layer, std::string name) {
        if (layer < 0 || layer >= kCount || name.empty()) return false;
        auto& names = Names();
        if (!names[layer].empty() && names[layer] != name) return false;
        names[layer] = std::move(name);
        return true;
    }
    /** A mask of named layers; unknown names add nothing. */
    static uint32_t Mask(std::initializer_list<std::string_view> layerNames) {
        uint32_t mask = 0;
        for (auto n : layerNames) mask |= Bit(FromName(n));
        return mask;
    }

  private:
    static std::array<std::string, kCount>& Names() {
        static std::array<std::string, kCount> names = [] {
            std::array<std::string, kCount> n;
            n[kDefault] = "Default";
            n[kTransparentFx] = "TransparentFX";
            n[kIgnoreRaycast] = "IgnoreRaycast";
            n[kUi] = "UI";
            return n;
        }();
        return names;
    }
};

}  // namespace rb
