/*
 * Keeps one list per component type, with each listed component storing its own index in
 * renderSlot_, negative when unlisted. Track and Untrack find the world's renderer and pass the
 * component to its registry, while Collect sweeps a world for components enabled earlier. Slot and
 * list must change together, because removal goes straight to the slot without a search.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace rb {

template <class T>
void RenderRegistry::AddTo(std::vector<T*>& list, T& c) {
    // Makes adding idempotent, so Collect may run over components that Track has already listed.
    if (c.renderSlot_ >= 0) return;
    c.renderSlot_ = static_cast<int>(list.size());
    list.push_back(&c);
}

template <class T>
void RenderRegistry::RemoveFrom(std::vector<T*>& list, T& c, bool keepOrder) {
    int slot = c.renderSlot_;
    // The slot may belong to another registry's list, so the entry must be this very component
    // before anything is removed.
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &c) return;
    if (keepOrder) {
        list.erase(list.begin() + slot);
        for (size_t i = static_cast<size_t>(slot); i < list.size(); ++i)
            list[i]->renderSlot_ = static_cast<int>(i);
    } else {
        // Fills the gap with the last entry: removing B from [A, B, C, D] gives [A, D, C] with D
        // at slot 1. If c is itself last, it briefly gets its slot back, which is why the reset to
        // -1 comes afterwards.
        list[slot] = list.back();
        list[slot]->renderSlot_ = slot;
        list.pop_back();
    }
    c.renderSlot_ = -1;
}

void RenderRegistry::Add(Camera& c) {
    AddTo(cameras, c);
}
void RenderRegistry::Add(DirectionalLight& c) {
    AddTo(lights, c);
}
void RenderRegistry::Add(MeshRenderer& c) {
    AddTo(meshRenderers, c);
}
void RenderRegistry::Add(LineRenderer& c) {
    AddTo(lines, c);
}
void RenderRegistry::Add(ParticleEffect& c) {
    AddTo(particles, c);
}
// Cameras and lights keep their order: the first one enabled is the one that counts.
void RenderRegistry::Remove(Camera& c) {
    RemoveFrom(cameras, c, true);
}
void RenderRegistry::Remove(DirectionalLight& c) {
    RemoveFrom(lights, c, true);
}
void RenderRegistry::Remove(MeshRenderer& c) {
    RemoveFrom(meshRenderers, c, false);
}
void RenderRegistry::Remove(LineRenderer& c) {
    RemoveFrom(lines, c, false);
}
void RenderRegistry::Remove(ParticleEffect& c) {
    RemoveFrom(particles, c, false);
}

template <class T>
void RenderRegistry::Track(T& c) {
    if (auto* renderer = c.GetWorld().template Get<Renderer>()) renderer->Registry().Add(c);
}

template <class T>
void RenderRegistry::Untrack(T& c) {
    if (c.renderSlot_ < 0) return;
    if (auto* renderer = c.GetWorld().template Get<Renderer>()) renderer->Registry().Remove(c);
}

template <class T>
void RenderRegistry::CollectAll(World& world) {
    const ClassInfo* info = Registry::Global().Find(std::type_index(typeid(T)));
    // A type that was never registered has no class info and is skipped.
    if (!info) return;
    for (Component* c : world.FindAll(*info)) {
        auto* t = static_cast<T*>(c);
        if (t->IsEnabled()) Add(*t);
    }
}

void RenderRegistry::Collect(World& world) {
    CollectAll<Camera>(world);
    CollectAll<DirectionalLight>(world);
    CollectAll<MeshRenderer>(world);
    CollectAll<LineRenderer>(world);
    CollectAll<ParticleEffect>(world);
}

// The template bodies are in this file, so each component type needs its instantiation here for
// other files to link against Track and Untrack.
#define RB_TRACKED(T)                           \
    template void RenderRegistry::Track<T>(T&); \
    template void RenderRegistry::Untrack<T>(T&);
RB_TRACKED(Camera)
RB_TRACKED(DirectionalLight)
RB_TRACKED(MeshRenderer)
RB_TRACKED(LineRenderer)
RB_TRACKED(ParticleEffect)
#undef RB_TRACKED

}  // namespace rb
