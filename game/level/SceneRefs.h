#pragma once
// Small null-safe steps on scene references that level and control components share: a missing
// reference is a fault of the scene set-up, and it should not take the whole game down.
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace level {

inline void SetActive(const rb::Ref<rb::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

inline void Play(const rb::Ref<rb::AudioSource>& sound) {
    if (sound) sound->Play();
}

inline void Play(const rb::Ref<rb::ParticleEffect>& effect) {
    if (effect) effect->Play();
}

inline void SetLabel(const rb::Ref<rb::Text>& label, int32_t value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace level
