/*
 * Gives the physics tests a fresh World with a PhysicsWorld module, builders for simple objects,
 * and a component that records events as text. A test creates objects, attaches logs with Log,
 * advances time with Steps and then reads positions, logs or queries through physics. Attach a log
 * before the steps of interest, since it holds nothing from earlier.
 */
#pragma once
// A world with a physics module and helpers to build small scenes in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/SphereCollider.h"

namespace rb::test {

/** Logs the physics events its object hears as "enter:Other", "leave:Other", "hit:Other". */
class ContactLog : public Component {
  public:
    std::vector<std::string> log;
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onCollision;
    void OnTriggerEnter(Collider& c) override {
        // The entry is written before the callback runs. If the callback deactivates an object,
        // the leave that follows at once then lands after its enter.
        log.push_back("enter:" + c.Object().Name());
        if (onEnter) onEnter(c);
    }
    void OnTriggerLeave(Collider& c) override { log.push_back("leave:" + c.Object().Name()); }
    void OnCollision(Collider& c) override {
        log.push_back("hit:" + c.Object().Name());
        if (onCollision) onCollision(c);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

class PhysicsFixture : public ::testing::Test {
  protected:
    PhysicsFixture() {
        RegisterPhysicsComponents();
        // GoogleTest builds a new fixture for each test while the registry is global, so the same
        // registrations are repeated within one run.
        Registry::Global().Register<ContactLog>("ContactLog");
        world.AddModule(std::make_unique<PhysicsWorld>());
        physics = world.Get<PhysicsWorld>();
    }

    /** A static box with its top face at topY. */
    SceneObject& Floor(const std::string& name, Vec3 center, Vec3 size) {
        // The box is placed by its centre, so its top is at center.y + size.y / 2: a height of 1
        // at y = -0.5 puts it at 0. Without a PhysicsBody it is static; tests add one to make it
        // move.
        SceneObject& obj = world.CreateObject(name);
        obj.SetPosition(center);
        obj.AddComponent<BoxCollider>().size = size;
        return obj;
    }
    SceneObject& Ball(const std::string& name, Vec3 pos, float radius = 0.5f) {
        SceneObject& obj = world.CreateObject(name);
        obj.SetPosition(pos);
        obj.AddComponent<SphereCollider>().radius = radius;
        obj.AddComponent<PhysicsBody>();
        return obj;
    }
    SceneObject& TriggerBox(const std::string& name, Vec3 center, Vec3 size) {
        SceneObject& obj = Floor(name, center, size);
        obj.GetComponent<BoxCollider>()->isTrigger = true;
        return obj;
    }
    static ContactLog& Log(SceneObject& obj) {
        auto* log = obj.GetComponent<ContactLog>();
        return log ? *log : obj.AddComponent<ContactLog>();
    }
    // The object must have a PhysicsBody, as the pointer is dereferenced unchecked.
    static PhysicsBody& Body(SceneObject& obj) { return *obj.GetComponent<PhysicsBody>(); }

    /** Runs frames of exactly one physics step each. */
    void Steps(int n, const std::function<void()>& eachStep = {}) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Time::kPhysicsStep);
            if (eachStep) eachStep();
        }
    }

    World world;
    // Not owned: it points to the module that world holds.
    PhysicsWorld* physics = nullptr;
};

}  // namespace rb::test
