#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace rb {

class MeshHolder;

/**
 * Draws the MeshHolder of its object with a material. The material belongs to this renderer
 * alone: changing it (through MaterialCopy) changes no other object. Objects sharing a mesh and
 * a texture are drawn together in one instanced call whatever their colours and patterns.
 */
class MeshRenderer : public Component {
  public:
    Material material;
    bool visible = true;
    bool castShadows = true;
    bool receiveShadows = true;
    /** Draws back faces too (for open meshes such as planes seen from below). */
    bool doubleSided = false;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /** This object's own material, to change freely. */
    Material& MaterialCopy() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& m) { material = m; }
    /** The MeshHolder on the same object, or nullptr. */
    MeshHolder* Holder() const;

  private:
    friend class RenderRegistry;
    int renderSlot_ = -1;
    mutable MeshHolder* holder_ = nullptr;
};

}  // namespace rb
