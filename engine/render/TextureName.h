#pragma once
#include <string>

#include "engine/core/ReflectTypes.h"

namespace rb {

/**
 * A texture asset: a PNG under assets/textures, named without folder or extension ("coin"
 * stands for assets/textures/coin.png); empty for none.
 */
struct TextureName {
    std::string name;
    bool operator==(const TextureName&) const = default;
};

const FieldType* TextureNameFieldType();

template <>
struct FieldTraits<TextureName> {
    static const FieldType* Get() { return TextureNameFieldType(); }
};

}  // namespace rb
