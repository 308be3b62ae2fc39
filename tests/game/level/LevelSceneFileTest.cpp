// A level scene as the generators write it, the level template and its elements as prefab
// instances, loaded by build index through the scene manager.
#include <cstdio>

#include "LevelFixture.h"

namespace leveltest {
namespace {

using LevelSceneFileTest = LevelFixture;

std::string Numbered(const std::string& prefix, int i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", i);
    return prefix + number;
}

TEST_F(LevelSceneFileTest, ALevelFileSetsTheControllerUpAndItsRespawnWorks) {
    // The template's start point (and its balls) at (1, 0.25, 2).
    assets.WriteScene(
        5, R"({"objects": [)" + Instance("level/rig", "Rig", {1, -0.05f, 2}) + ", " +
               Instance("level/tile", "Floor", {0, -0.5f, 0}, R"("scale": [40, 1, 40])") + ", " +
               Instance("level/red_area", "Hazard", kHazard) + "]}");
    Prefs().SetInt("PLAYER_INDEX", 2);
    Prefs().SetInt("MAGIC_INDEX", 3);
    ASSERT_EQ(scenes->LoadSceneNow(5), "");
    world.Frame(kStep);

    auto* controller = world.FindFirst<GameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->nextSenceLoad, 6);
    SceneObject* ball = world.FindPath("Rig/Balls/Ball03");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(world.FindPath(Numbered("Rig/Balls/Ball", i))->SelfActive(), i == 3) << i;
    // (A trail that follows the ball takes the ball's parent: found through the controller.)
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(controller->vfxs[i]->SelfActive(), i == 2) << i;
    EXPECT_TRUE(world.FindPath("Rig/Controls/RightControls")->SelfActive());
    EXPECT_FALSE(world.FindPath("Rig/Controls/LeftControls")->SelfActive());
    EXPECT_FALSE(world.FindPath("Rig/HUD/PausePanel")->SelfActive());
    EXPECT_EQ(world.FindPath("Rig/HUD/TopBar/Lives/Value")->GetComponent<rb::Text>()->text, "4");

    // Class-wide values are reachable by name, as scenarios read them.
    const rb::ClassInfo* info = rb::Registry::Global().Find("GameController");
    ASSERT_NE(info, nullptr);
    const rb::FieldInfo* lives = info->FindField("lifeCounter");
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->type->ToText(lives->Address(controller)), "4");

    Die(*ball);
    EXPECT_EQ(Plays("death"), 1);
    Seconds(1.6);
    EXPECT_TRUE(ball->SelfActive());
    EXPECT_NEAR(ball->Position().z, 2, 0.05f) << "back at Start";
    EXPECT_EQ(lives->type->ToText(lives->Address(controller)), "3");
}

}  // namespace
}  // namespace leveltest
