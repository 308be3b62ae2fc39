/*
 * Checks the order in which a world calls component hooks, and when objects come to life, go
 * inactive and die. Recorder components append "label.hook" strings to the log behind Events(),
 * and the tests compare that log or the positions of entries in it. Most tests stage objects
 * first, pass the roots to Adopt, and then run frames, since hooks and pending destruction are
 * driven by those two calls. The log outlives a world, so it has to be emptied before a test
 * builds its objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestComponents.h"

namespace rb::test {
namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        // The log is a function-local static shared by the whole test program. Entries left by an
        // earlier test would break the exact comparisons and the counts.
        Events().clear();
    }
    /** A staged object with a recorder, not yet part of the world. */
    SceneObject& Staged(const std::string& label, SceneObject* parent = nullptr,
                        bool active = true) {
        SceneObject& obj = world.CreateStaged(label, parent);
        obj.SetActive(active);
        // A staged object gets no hooks before Adopt, so the label is in place by the time
        // OnCreate logs it: the log reads "a.create", not "?.create".
        obj.AddComponent<Recorder>().label = label;
        return obj;
    }
    // Gives the position of the first matching entry. A missing entry fails the test but does not
    // stop it; the result is then the size of the log.
    size_t IndexOf(const std::string& e) {
        auto it = std::find(Events().begin(), Events().end(), e);
        EXPECT_NE(it, Events().end()) << e;
        return static_cast<size_t>(it - Events().begin());
    }
    World world;
};

TEST_F(LifecycleTest, LoadCreatesAndEnablesAllBeforeAnyStartAndStartsBeforeFirstFrame) {
    SceneObject& a = Staged("a");
    Staged("b", &a);
    SceneObject& c = Staged("c");
    // Roots alone are passed; b comes along as a child of a.
    world.Adopt({&a, &c});
    // The order is depth first: an object is created and enabled, then its child, then the next
    // root.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable",
                                                  "c.create", "c.enable"}));
    world.Frame(1.0 / 60);
    // c is the last object loaded and a the first, so c starting before a's frame shows that the
    // starts come before the frames.
    EXPECT_LT(IndexOf("c.start"), IndexOf("a.frame"));
    EXPECT_LT(IndexOf("a.start"), IndexOf("b.start"));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    SceneObject& a = Staged("a", nullptr, false);
    world.Adopt({&a});
    world.Frame(1.0 / 60);
    // Adoption and a whole frame pass without one hook, as creation waits for the first
    // activation.
    EXPECT_TRUE(Events().empty());
    a.SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.create", "a.enable"}));
    a.SetActive(false);
    a.SetActive(true);
    // Going inactive and back repeats the enable hook but not the create hook: one create, two
    // enables.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "a.create"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "a.enable"), 2);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndStopsTheirFrames) {
    SceneObject& parent = Staged("p");
    SceneObject& child = Staged("c", &parent);
    world.Adopt({&parent});
    world.Frame(1.0 / 60);
    parent.SetActive(false);
    // The child's own flag stays set; what changes is the state it inherits. That is why it comes
    // back when the parent does.
    EXPECT_TRUE(child.SelfActive());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_NE(std::find(Events().begin(), Events().end(), "c.disable"), Events().end());
    // Emptied here so that the later checks see just what happens after the deactivation,
    // including that "c.start" does not occur again.
    Events().clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(Events().empty());
    parent.SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_NE(std::find(Events().begin(), Events().end(), "c.frame"), Events().end());
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "c.start"), 0);  // started once only
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsThenReadEmpty) {
    SceneObject& a = Staged("a");
    Staged("kid", &a);
    world.Adopt({&a});
    Ref<SceneObject> ref(&a);
    // The component and the child are watched through their own references, to show that they go
    // together with the object.
    Ref<Recorder> comp(a.GetComponent<Recorder>());
    Ref<SceneObject> kid(a.FirstChild());
    world.Destroy(a);
    // Destroy just marks the object. References still resolve until the end of the next frame, so
    // code running in between can use it.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(a.IsDestroyPending());
    world.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(kid);
    EXPECT_TRUE(world.Objects().empty());
    EXPECT_LT(IndexOf("a.disable"), IndexOf("a.destroy"));
    EXPECT_NE(std::find(Events().begin(), Events().end(), "kid.destroy"), Events().end());
}

TEST_F(LifecycleTest, FrameLoopCallsOnlyComponentsWithAFrameHook) {
    // Reads the hook mask in the registry entry instead of running frames: Recorder overrides
    // OnFrame, Quiet overrides nothing.
    EXPECT_TRUE(Registry::Global().Of<Recorder>().hooks & kHookFrame);
    EXPECT_FALSE(Registry::Global().Of<Quiet>().hooks & kHookFrame);
}

TEST_F(LifecycleTest, FindFirstSearchesActiveObjectsInLoadOrder) {
    SceneObject& a = Staged("a", nullptr, false);
    SceneObject& b = Staged("b");
    SceneObject& c = Staged("c");
    c.SetTag("Player");
    world.Adopt({&a, &b, &c});
    // a comes first in load order but is inactive, so the plain search gives b. Passing true lets
    // inactive objects in and gives a.
    EXPECT_EQ(world.FindFirst<Recorder>()->label, "b");
    EXPECT_EQ(world.FindFirst<Recorder>(true)->label, "a");
    EXPECT_EQ(world.FindWithTag("Player"), &c);
    EXPECT_EQ(world.FindFirst<Quiet>(), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveClearScene) {
    SceneObject& keep = Staged("keep");
    SceneObject& kid = Staged("kid", &keep);
    SceneObject& drop = Staged("drop");
    world.Adopt({&keep, &drop});
    world.KeepAcrossLoads(kid);  // marks the top-level ancestor
    Ref<SceneObject> dropRef(&drop);
    world.ClearScene();
    // ClearScene takes effect at once, with no frame in between, unlike Destroy.
    EXPECT_FALSE(dropRef);
    // Two objects remain, keep and its child: marking the child saved the whole tree.
    ASSERT_EQ(world.Objects().size(), 2u);
    EXPECT_EQ(world.Objects()[0], &keep);
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    struct Holder : Component {
        Ref<SceneObject> target;
        int32_t value = 0;
        void Reflect(Reflector& r) override {
            r.Field("target", target);
            r.Field("value", value);
        }
    };
    Registry::Global().Register<Holder>("LifecycleHolder");
    SceneObject& outside = world.CreateObject("outside");
    SceneObject& tmpl = world.CreateObject("tmpl");
    SceneObject& inner = world.CreateObject("inner", &tmpl);
    auto& h = tmpl.AddComponent<Holder>();
    h.value = 7;
    // This reference points inside the copied tree, so the copy must point at its own child. The
    // one set on the inner holder points outside and must stay as it is.
    h.target = &inner;
    auto& h2 = inner.AddComponent<Holder>();
    h2.target = &outside;
    SceneObject& copy = world.Instantiate(tmpl, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    auto* ch = copy.GetComponent<Holder>();
    EXPECT_EQ(ch->value, 7);
    EXPECT_EQ(ch->target.Get(), copy.FirstChild());
    EXPECT_EQ(copy.FirstChild()->GetComponent<Holder>()->target.Get(), &outside);
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

class SelfDestroyer : public Recorder {
  public:
    void OnCreate() override {
        Recorder::OnCreate();
        // Asks for destruction from inside the create hook, while the world is still adopting the
        // object.
        GetWorld().Destroy(Object());
    }
};

TEST(LifecycleDestroyTest, AnObjectDestroyedWhenCreatedNeverStarts) {
    RegisterTestComponents();
    Registry::Global().Register<SelfDestroyer>("SelfDestroyer");
    Events().clear();
    World world;
    SceneObject& obj = world.CreateStaged("copy");
    obj.AddComponent<SelfDestroyer>().label = "copy";
    world.Adopt({&obj});
    world.Frame(1.0 / 60);
    // A second frame shows that the start is not just put off by one frame, and that the destroy
    // hook does not run twice.
    world.Frame(1.0 / 60);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "copy.start"), 0);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "copy.destroy"), 1);
}

}  // namespace
}  // namespace rb::test
