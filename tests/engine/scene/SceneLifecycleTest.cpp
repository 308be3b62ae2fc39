// The order in which a loaded scene comes to life, when a load by name takes effect, and what
// survives it.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace rbtest {
namespace {

using Journal = std::vector<std::string>;

TEST_F(SceneTest, EveryActiveObjectIsCreatedAndEnabledBeforeAnyStart) {
    // A's peer is D, further down: its fields are set before anything is created.
    Scene("Main", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A", "peer": "D"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "B"}],
         "children": [{"name": "C", "active": false, "components": [{"type": "Recorder", "label": "C"}]}]},
        {"name": "D", "components": [{"type": "Recorder", "label": "D"}]}
    ]})");
    Start({{0, "Main"}});
    ASSERT_EQ(Scenes().LoadSceneNow("Main"), "");
    EXPECT_EQ(Recorder::journal, (Journal{"Create A peer=D", "Enable A", "Create B", "Enable B",
                                          "Create D", "Enable D"}));

    Recorder::journal.clear();
    Frame();
    EXPECT_EQ(Recorder::journal,
              (Journal{"Start A", "Start B", "Start D", "Frame A", "Frame B", "Frame D"}));

    // The object inactive at load is created when first activated, and starts before its first
    // frame.
    Recorder::journal.clear();
    Find("B/C")->SetActive(true);
    EXPECT_EQ(Recorder::journal, (Journal{"Create C", "Enable C"}));
    Frame();
    EXPECT_EQ(Recorder::journal, (Journal{"Create C", "Enable C", "Start C", "Frame A", "Frame B",
                                          "Frame D", "Frame C"}));
}

TEST_F(SceneTest, LoadByNameTakesEffectAtTheEndOfTheFrame) {
    Scene("One", R"({"objects": [
        {"name": "Ask", "components": [{"type": "Switcher", "next": "Two"}, {"type": "Recorder", "label": "one"}]},
        {"name": "Late", "components": [{"type": "Recorder", "label": "late"}]}
    ]})");
    Scene(
        "Two",
        R"({"objects": [{"name": "New", "components": [{"type": "Recorder", "label": "two"}]}]})");
    Start({{0, "One"}, {5, "Two"}});
    ASSERT_EQ(Scenes().LoadSceneNow("One"), "");
    Recorder::journal.clear();

    Frame();
    // The whole frame ran on the old scene; the switch came after it, old first out, new in.
    EXPECT_EQ(Recorder::journal,
              (Journal{"Start one", "Start late", "Frame one", "Frame late", "Destroy one",
                       "Destroy late", "Create two", "Enable two"}));
    EXPECT_EQ(Paths(), Journal{"New"});
    EXPECT_EQ(Scenes().ActiveSceneName(), "Two");
    EXPECT_EQ(Scenes().ActiveSceneIndex(), 5);
    EXPECT_FALSE(Scenes().HasPendingLoads());

    Recorder::journal.clear();
    Frame();
    EXPECT_EQ(Recorder::journal, (Journal{"Start two", "Frame two"}));
}

TEST_F(SceneTest, TheLaterOfTwoLoadsInAFrameWins) {
    Scene("One", R"({"objects": [{"name": "One"}]})");
    Scene(
        "Two",
        R"({"objects": [{"name": "Two", "components": [{"type": "Recorder", "label": "two"}]}]})");
    Start({{0, "One"}, {1, "Two"}});
    Scenes().LoadScene("Two");
    Scenes().LoadScene("One");
    Frame();
    EXPECT_EQ(Paths(), Journal{"One"});
    EXPECT_TRUE(Recorder::journal.empty());  // the superseded scene was never built
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndASecondSingletonRemovesItself) {
    const char* withKeeper = R"({"objects": [
        {"name": "Manager", "components": [{"type": "Keeper"}, {"type": "Recorder", "label": "%s"}],
         "children": [{"name": "Screen", "active": false}]},
        {"name": "Level%s"}
    ]})";
    auto scene = [&](const char* tag) {
        std::string text = withKeeper;
        for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, tag);
        return text;
    };
    Scene("First", scene("first"));
    Scene("Second", scene("second"));
    Start({{0, "First"}, {1, "Second"}});
    ASSERT_EQ(Scenes().LoadSceneNow("First"), "");
    Frame();
    Keeper* first = Keeper::Instance.Get();
    ASSERT_NE(first, nullptr);

    Scenes().LoadScene("Second");
    Frame();
    Frame();  // the second copy's Destroy takes effect at the end of this frame
    EXPECT_EQ(Keeper::Instance.Get(), first);
    EXPECT_EQ(world->FindAll(rb::Registry::Global().Of<Keeper>(), true).size(), 1u);
    // The first manager and its inactive child carried over; the scene's own objects were replaced.
    EXPECT_EQ(Paths(), (Journal{"Manager", "Manager/Screen", "Levelsecond"}));
    EXPECT_EQ(first->Object().FindChild("Screen"), Find("Manager/Screen"));
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "Create first"), 1);
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "Destroy first"), 0);
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "Destroy second"), 1);

    Scenes().LoadScene("First");
    Frame();
    Frame();
    EXPECT_EQ(Keeper::Instance.Get(), first);
    EXPECT_EQ(Paths(), (Journal{"Manager", "Manager/Screen", "Levelfirst"}));
}

TEST_F(SceneTest, ListenersHearOfEachBuiltSceneAfterItIsCreated) {
    Scene("One",
          R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]}]})");
    Scene("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    Start({{0, "One"}, {1, "Bad"}});
    Journal heard;
    int id = Scenes().AddSceneLoadedListener([&] {
        heard.push_back(Scenes().ActiveSceneName() + " after " + Recorder::journal.back());
    });
    ASSERT_EQ(Scenes().LoadSceneNow("One"), "");
    EXPECT_NE(Scenes().LoadSceneNow("Bad"), "");
    Scenes().LoadScene("One");
    Frame();
    EXPECT_EQ(heard, (Journal{"One after Enable a", "One after Enable a"}));
    Scenes().RemoveSceneLoadedListener(id);
    ASSERT_EQ(Scenes().LoadSceneNow("One"), "");
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace rbtest
