#pragma once
// The level fixture with navigation, and helpers to place level elements into the running level
// and to write small prefabs (shots, flashes, explosions) under its temporary asset root.
#include <fstream>
#include <memory>
#include <string>

#include "../level/LevelFixture.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabFieldType.h"
#include "game/elements/CombineMeshes.h"
#include "game/elements/EnemyFollowPlayer.h"
#include "game/elements/JumpPad.h"
#include "game/elements/Laser.h"
#include "game/elements/MaterialMover.h"
#include "game/elements/PlateformAttachPlayer.h"
#include "game/elements/Projectile.h"
#include "game/elements/ResettingObject.h"
#include "game/elements/SizeZone.h"
#include "game/elements/Spinners.h"
#include "game/elements/TurretAI.h"

namespace elementstest {

using leveltest::ExpectNear;
using leveltest::Level;
using rb::SceneObject;
using rb::Vec3;

class ElementsFixture : public leveltest::LevelFixture {
  protected:
    ElementsFixture() {
        world.AddModule(std::make_unique<rb::NavWorld>());
        // The temporary asset root links to the real prefabs; test prefabs get a folder of
        // their own beside links to the real ones, so nothing is written into the source tree.
        std::filesystem::path prefabs = std::filesystem::path(rb::AssetRoot()) / "prefabs";
        std::filesystem::path real = std::filesystem::read_symlink(prefabs);
        std::filesystem::remove(prefabs);
        std::filesystem::create_directories(prefabs / "test");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            std::filesystem::create_symlink(entry.path(), prefabs / entry.path().filename());
    }

    static std::vector<rb::Ref<SceneObject>> Refs(const std::vector<SceneObject*>& objects) {
        std::vector<rb::Ref<SceneObject>> refs;
        for (auto* obj : objects) refs.emplace_back(obj);
        return refs;
    }

    rb::AudioSource& Sound(SceneObject& owner, const std::string& clip) {
        SceneObject& obj = world.CreateStaged(clip + "Sound", &owner);
        obj.AddComponent<rb::AudioSource>().clip = clip;
        return *obj.GetComponent<rb::AudioSource>();
    }

    /** A staged object at a world position; Place makes it live. */
    SceneObject& Staged(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& obj = world.CreateStaged(name, parent);
        obj.SetPosition(position);
        return obj;
    }
    /** Makes a staged element live in the running level (created now, started next frame). */
    SceneObject& Place(SceneObject& obj) {
        world.Adopt({&obj});
        return obj;
    }
    /** A live trigger box carrying a T that acts on the level's balls. */
    template <class T>
    T& TriggerElement(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}) {
        SceneObject& obj = Trigger(name, position, size);
        T& element = obj.AddComponent<T>();
        Place(obj);
        return element;
    }

    /** Writes assets/prefabs/test/NAME.json under the temporary root (unless json is empty) and
     * reads it as a prefab. */
    rb::Prefab WritePrefab(const std::string& name, const std::string& json) {
        EXPECT_EQ(name.rfind("test/", 0), 0u) << "test prefabs live under test/";
        std::filesystem::path file = rb::AssetRoot() + "/prefabs/" + name + ".json";
        if (!json.empty()) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << json;
        }
        rb::Prefab prefab;
        EXPECT_EQ(rb::PrefabFieldType().Parse(prefab, name), "");
        return prefab;
    }

    /** Live objects with this name. */
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (auto* obj : world.Objects()) n += obj->Name() == name && !obj->IsDestroyPending();
        return n;
    }
    /** The n-th live object with this name in load order (0 first), or nullptr. */
    SceneObject* Named(const std::string& name, int n = 0) const {
        for (auto* obj : world.Objects())
            if (obj->Name() == name && n-- == 0) return obj;
        return nullptr;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
};

}  // namespace elementstest
