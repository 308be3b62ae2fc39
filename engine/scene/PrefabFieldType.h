#pragma once
#include <string>

#include "engine/core/ReflectTypes.h"
#include "engine/scene/Prefab.h"

namespace rb {

/** A Prefab field: written as the prefab's name; reading it loads and checks the prefab file. */
class PrefabFieldType : public StringLikeFieldType<Prefab> {
  public:
    std::string Name() const override { return "prefab name"; }
    std::string Parse(Prefab& out, const std::string& text) const override;
    std::string Format(const Prefab& value) const override { return value.name; }
};

}  // namespace rb
