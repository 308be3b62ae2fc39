/*
 * Exposes the material and draw flags as fields, and keeps the renderer listed in RenderRegistry
 * from OnEnable to OnDisable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/RenderRegistry.h"

namespace rb {

void MeshRenderer::Reflect(Reflector& r) {
    r.Field("color", material.color);
    r.Field("secondColor", material.secondColor);
    r.Field("pattern", material.pattern);
    r.Field("patternScale", material.patternScale);
    r.Field("gloss", material.gloss);
    r.Field("texture", material.texture);
    r.Field("textureOffset", material.textureOffset);
    r.Field("textureScale", material.textureScale);
    r.Field("emission", material.emission);
    r.Field("visible", visible);
    r.Field("castShadows", castShadows);
    r.Field("receiveShadows", receiveShadows);
    r.Field("doubleSided", doubleSided);
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Track(*this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry::Untrack(*this);
}

// A miss is not remembered: while holder_ is null each call searches again, so a MeshHolder added
// after this renderer is still found. A hit costs one lookup for the renderer's lifetime.
MeshHolder* MeshRenderer::Holder() const {
    // Components are never removed from a live object, so the first hit stays valid.
    if (!holder_) holder_ = GetComponent<MeshHolder>();
    return holder_;
}

}  // namespace rb
