// What a scene file describes ends up on the objects: transforms, flags, fields, references
// by path, and prefabs with their overrides.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Layers.h"
#include "engine/scene/Prefab.h"

namespace rbtest {
namespace {

using rb::Quat;
using rb::Vec3;

// Adds nothing to the fixture; it only groups these tests under their own suite name.
class SceneFormatTest : public SceneTest {};

TEST_F(SceneFormatTest, ObjectsGetTheirTransformFlagsAndFields) {
    Scene("Main", R"({"objects": [
        {"name": "Root", "tag": "Player", "layer": 2, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2],
         "components": [{"type": "Holder", "count": 7, "speed": 2.5, "flag": true, "label": "hi",
                         "offset": [1, 0, -1], "color": [0.5, 0.25, 0], "numbers": [3, 1, 2]}],
         "children": [{"name": "Off", "active": false, "position": [0, 1, 0], "layer": "UI"}]}
    ]})");
    Start({{0, "Main"}});
    // LoadSceneNow returns an error text, so an empty string means the scene was built; going on
    // after a failure would only dereference missing objects.
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");

    rb::SceneObject* root = Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 2);
    EXPECT_EQ(root->Position(), Vec3(1, 2, 3));
    // Compared by the angle between the two rotations, with a small tolerance, since converting
    // from Euler angles rounds.
    EXPECT_LT(rb::AngleBetween(root->Rotation(), rb::QuatFromEuler(Vec3(0, 90, 0))), 0.01f);
    EXPECT_EQ(root->LocalScale(), Vec3(2, 2, 2));
    auto* h = root->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->offset, Vec3(1, 0, -1));
    EXPECT_EQ(h->color, rb::Vec4(0.5f, 0.25f, 0, 1));  // RGB reads as opaque
    EXPECT_EQ(h->numbers, (std::vector<int32_t>{3, 1, 2}));

    rb::SceneObject* off = Find("Root/Off");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->SelfActive());
    // The local value is what the file gives. In the world the parent's scale of 2 and its
    // position would put this object at y = 2 + 2 * 1 = 4.
    EXPECT_EQ(off->LocalPosition(), Vec3(0, 1, 0));
    // A layer may be written as a number, as on Root, or by name, as here.
    EXPECT_EQ(off->Layer(), rb::Layers::kUi);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Main");
    // The index comes from the catalogue pair passed to Start, not from the scene file.
    EXPECT_EQ(Scenes().ActiveSceneIndex(), 0);
}

TEST_F(SceneFormatTest, ReferencesResolveByPathFromTheTopLevel) {
    // Forward references, nested paths, the first component of a class, arrays and "no target".
    Scene("Main", R"({"objects": [
        {"name": "Menu", "components": [{"type": "Holder", "target": "HUD/Panel", "recorder": "HUD",
                                         "targets": ["HUD", "HUD/Panel", "Menu"]}]},
        {"name": "Empty", "components": [{"type": "Holder", "target": null, "recorder": ""}]},
        {"name": "HUD", "components": [{"type": "Recorder", "label": "first"}, {"type": "Recorder", "label": "second"}],
         "children": [{"name": "Panel", "active": false}]}
    ]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");

    auto* menu = On<Holder>("Menu");
    ASSERT_NE(menu, nullptr);
    // Menu is listed before HUD, so the reference can only be bound once the later objects exist.
    // The target being inactive does not stop it from being found.
    EXPECT_EQ(menu->target.Get(), Find("HUD/Panel"));
    ASSERT_TRUE(menu->recorder);
    // The path names only an object; the field's type picks the component. HUD holds two
    // Recorders, and the first in file order is taken.
    EXPECT_EQ(menu->recorder->label, "first");
    ASSERT_EQ(menu->targets.size(), 3u);
    EXPECT_EQ(menu->targets[0].Get(), Find("HUD"));
    EXPECT_EQ(menu->targets[1].Get(), Find("HUD/Panel"));
    EXPECT_EQ(menu->targets[2].Get(), Find("Menu"));
    auto* empty = On<Holder>("Empty");
    // Both ways of writing "no target", null and an empty string, leave the reference unset
    // without failing the load.
    EXPECT_FALSE(empty->target);
    EXPECT_FALSE(empty->recorder);
}

class PrefabTest : public SceneTest {
  protected:
    void SetUp() override {
        // The base must run first: it creates the folder and sets root_, which Prefab writes
        // under.
        SceneTest::SetUp();
        // Inside a prefab, paths start at the instance's root: "Trail" is its child, "." itself.
        Prefab("ball", R"({"name": "Ball", "tag": "Player",
            "components": [{"type": "Holder", "count": 1, "target": "Trail", "targets": ["."]}],
            "children": [{"name": "Trail", "components": [{"type": "Holder", "label": "plain", "target": "."}]}]})");
    }
};

// A key in "set" is an optional child path, then the component type, a dot and the field:
// "Trail/Holder.label" is the label of the Holder on the child Trail, while "Holder.count" is on
// the instance's root.
TEST_F(PrefabTest, EachInstanceGetsItsOwnCopyWithOverrides) {
    Scene("Main", R"({"objects": [
        {"name": "Goal"},
        {"prefab": "ball", "name": "Ball1", "position": [1, 0, 0]},
        {"prefab": "ball", "name": "Ball2", "position": [2, 0, 0], "tag": "Other",
         "set": {"Holder.count": 5, "Trail/Holder.label": "red", "Trail/Holder.target": "Goal"}},
        {"prefab": "ball"}
    ]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");

    auto* b1 = On<Holder>("Ball1");
    auto* b2 = On<Holder>("Ball2");
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b1->count, 1);
    // The prefab's "Trail" is bound per instance, so Ball1 and Ball2 each point to their own child
    // rather than to a shared one.
    EXPECT_EQ(b1->target.Get(), Find("Ball1/Trail"));
    ASSERT_EQ(b1->targets.size(), 1u);
    EXPECT_EQ(b1->targets[0].Get(), Find("Ball1"));
    EXPECT_EQ(On<Holder>("Ball1/Trail")->label, "plain");
    // "." written on the child Trail still means the instance's root, Ball1, and not Trail itself.
    EXPECT_EQ(On<Holder>("Ball1/Trail")->target.Get(), Find("Ball1"));
    EXPECT_EQ(Find("Ball1")->Tag(), "Player");
    EXPECT_EQ(Find("Ball1")->Position(), Vec3(1, 0, 0));

    EXPECT_EQ(b2->count, 5);
    // Fields the override does not name keep the prefab's value, here still bound inside Ball2.
    EXPECT_EQ(b2->target.Get(), Find("Ball2/Trail"));
    EXPECT_EQ(On<Holder>("Ball2/Trail")->label, "red");
    // An override written in the scene file resolves from the scene's top level.
    EXPECT_EQ(On<Holder>("Ball2/Trail")->target.Get(), Find("Goal"));
    EXPECT_EQ(Find("Ball2")->Tag(), "Other");
    EXPECT_EQ(Find("Ball2")->Position(), Vec3(2, 0, 0));
    // Without a name, an instance keeps the prefab's.
    EXPECT_NE(Find("Ball"), nullptr);
}

TEST_F(PrefabTest, NestedPrefabsResolveEachLevelFromItsOwnRoot) {
    // row's override of Left and its own references are relative to the row instance.
    Prefab("row", R"({"name": "Row",
        "components": [{"type": "Holder", "targets": ["Left/Trail", "Right"]}],
        "children": [{"prefab": "ball", "name": "Left", "set": {"Holder.target": "Right", "Trail/Holder.count": 3}},
                     {"prefab": "ball", "name": "Right"}]})");
    Scene("Main", R"({"objects": [
        {"prefab": "row", "name": "R1"},
        {"prefab": "row", "name": "R2", "set": {"Left/Trail/Holder.label": "deep"},
         "components": [{"type": "Recorder", "label": "extra", "peer": "R2"}],
         "children": [{"name": "Added", "components": [{"type": "Holder", "target": "R2/Left"}]}]}
    ]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");

    for (std::string row : {"R1", "R2"}) {
        auto* h = On<Holder>(row);
        ASSERT_NE(h, nullptr) << row;
        ASSERT_EQ(h->targets.size(), 2u);
        EXPECT_EQ(h->targets[0].Get(), Find(row + "/Left/Trail")) << row;
        EXPECT_EQ(h->targets[1].Get(), Find(row + "/Right")) << row;
        // "Right" was written in row's file, so it means the row's own child, R1/Right, even
        // though the field it sets sits on the ball instance Left. Resolved from Left it would
        // have no match, as a ball has only Trail.
        EXPECT_EQ(On<Holder>(row + "/Left")->target.Get(), Find(row + "/Right")) << row;
        // Right has no override, so its target keeps the ball file's "Trail", resolved from the
        // ball's root.
        EXPECT_EQ(On<Holder>(row + "/Right")->target.Get(), Find(row + "/Right/Trail")) << row;
        EXPECT_EQ(On<Holder>(row + "/Left/Trail")->count, 3) << row;
    }
    EXPECT_EQ(On<Holder>("R1/Left/Trail")->label, "plain");
    // A scene override can reach through both levels, row and then ball. It adds to the row's own
    // override, since the loop above found count 3 on R2 as well.
    EXPECT_EQ(On<Holder>("R2/Left/Trail")->label, "deep");
    ASSERT_NE(On<Recorder>("R2"), nullptr);
    // Components and children added in the scene file use scene paths, so the peer is written as
    // "R2" rather than ".".
    EXPECT_EQ(On<Recorder>("R2")->peer.Get(), On<Recorder>("R2"));
    EXPECT_EQ(On<Holder>("R2/Added")->target.Get(), Find("R2/Left"));
}

TEST_F(PrefabTest, PrefabFieldInstantiatesCopiesAtRunTime) {
    Prefab("shot",
           R"({"name": "Shot", "components": [{"type": "Recorder", "label": "shot", "peer": "."},
        {"type": "Holder", "target": "Tip"}], "children": [{"name": "Tip"}]})");
    Scene(
        "Main",
        R"({"objects": [{"name": "Turret", "components": [{"type": "Holder", "projectile": "shot"}]}]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");
    auto* turret = On<Holder>("Turret");
    ASSERT_TRUE(turret->projectile);
    EXPECT_EQ(turret->projectile.name, "shot");
    // The count rises in Recorder's constructor and falls in its destructor, so zero means no
    // instance is left.
    EXPECT_EQ(Recorder::alive, 0);  // the load-time check of the prefab left nothing behind

    // Position and rotation are those of the new instance's root. The call returns a reference to
    // an object that is already created and enabled.
    rb::SceneObject& a =
        rb::InstantiatePrefab(*world, turret->projectile, Vec3(0, 5, 0), Quat(1, 0, 0, 0));
    rb::SceneObject& b = rb::InstantiatePrefab(*world, turret->projectile, Vec3(3, 0, 0),
                                               rb::QuatFromEuler(Vec3(0, 90, 0)));
    EXPECT_EQ(a.Name(), "Shot");
    EXPECT_EQ(a.Position(), Vec3(0, 5, 0));
    EXPECT_EQ(b.Position(), Vec3(3, 0, 0));
    EXPECT_TRUE(a.ActiveInHierarchy());
    // Each copy's target is its own Tip; a binding shared between copies would make one of these
    // two checks fail.
    EXPECT_EQ(a.GetComponent<Holder>()->target.Get(), a.FindChild("Tip"));
    EXPECT_EQ(b.GetComponent<Holder>()->target.Get(), b.FindChild("Tip"));
    // "peer=shot" in the Create entry shows that references are bound before OnCreate runs. Start
    // is not there yet, as it waits for the next frame.
    EXPECT_EQ(Recorder::journal,
              (std::vector<std::string>{"Create shot peer=shot", "Enable shot",
                                        "Create shot peer=shot", "Enable shot"}));
    Frame();
    // Entries 0 to 3 are the two Create and Enable pairs above, so index 4 is the first hook the
    // frame ran.
    EXPECT_EQ(Recorder::journal[4], "Start shot");

    // A copy of the turret carries the same prefab.
    rb::SceneObject& copy = world->Instantiate(turret->Object(), Vec3(0), Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.GetComponent<Holder>()->projectile.name, "shot");
}

TEST_F(PrefabTest, AnEditedPrefabFileIsReadAgain) {
    Scene("Main", R"({"objects": [{"prefab": "ball", "name": "B"}]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");
    EXPECT_EQ(On<Holder>("B")->count, 1);
    // Replaces the file SetUp wrote, under the same name and with the world still running. The
    // second load must give 12; a prefab kept from the first load would give 1 again.
    Prefab("ball", R"({"name": "Ball", "components": [{"type": "Holder", "count": 12}]})");
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");
    EXPECT_EQ(On<Holder>("B")->count, 12);
}

TEST_F(PrefabTest, InstantiatingNoPrefabLogsAndGivesAnInactiveObject) {
    // An empty list still writes a valid catalogue and builds the world, which is all that
    // instantiating needs; no scene is loaded.
    Start({});
    rb::SceneObject& obj = rb::InstantiatePrefab(*world, rb::Prefab{}, Vec3(0), Quat(1, 0, 0, 0));
    // The function returns a reference, so with no prefab it still has to hand back an object;
    // callers can tell by its being inactive.
    EXPECT_FALSE(obj.ActiveInHierarchy());
    EXPECT_EQ(log.back(), "instantiate: no prefab set");
}

}  // namespace
}  // namespace rbtest
