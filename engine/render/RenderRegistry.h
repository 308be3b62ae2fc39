#pragma once
#include <vector>

namespace rb {

class Camera;
class DirectionalLight;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class World;

/**
 * The enabled render components of one world, kept by the renderer so that a frame walks only
 * them. Components add themselves on enable and leave on disable; a renderer added to a world
 * that already has some collects them on its first frame.
 */
class RenderRegistry {
  public:
    std::vector<Camera*> cameras;
    std::vector<DirectionalLight*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleEffect*> particles;

    void Add(Camera& c);
    void Add(DirectionalLight& c);
    void Add(MeshRenderer& c);
    void Add(LineRenderer& c);
    void Add(ParticleEffect& c);
    void Remove(Camera& c);
    void Remove(DirectionalLight& c);
    void Remove(MeshRenderer& c);
    void Remove(LineRenderer& c);
    void Remove(ParticleEffect& c);
    /** Adds the enabled components of world that are not listed yet. */
    void Collect(World& world);

    /** Lists c with the renderer of its world, if that world has one. */
    template <class T>
    static void Track(T& c);
    template <class T>
    static void Untrack(T& c);

  private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T& c);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& c, bool keepOrder);
    template <class T>
    void CollectAll(World& world);
};

}  // namespace rb
