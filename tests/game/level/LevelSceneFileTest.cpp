// The level components as scene authors write them: by class and field name in a scene file.
#include <sstream>

#include "LevelFixture.h"

namespace leveltest {
namespace {

using LevelSceneFileTest = LevelFixture;

// Builds the inside of a JSON array of quoted object paths, numbered from 1: ("Trails/Trail", 4)
// gives "Trails/Trail1" to "Trails/Trail4". A count of 0 gives an empty string, which still fits
// between brackets.
std::string Paths(const std::string& prefix, int count) {
    std::ostringstream out;
    for (int i = 1; i <= count; ++i) out << (i > 1 ? ", " : "") << '"' << prefix << i << '"';
    return out.str();
}

/** A small level: 20 balls, four trails, both control groups, the HUD, a hazard and the camera. */
std::string LevelFile() {
    std::ostringstream f;
    f << R"({"objects": [{"name": "Balls", "children": [)";
    // The separator goes in front of every ball but the first, so the array ends without a stray
    // comma.
    for (int i = 1; i <= 20; ++i) {
        // References are written as paths from the root object. "rb" names the ball itself, whose
        // PhysicsBody is meant, and "dieSound" points to an object that comes later in the file.
        std::string path = "Balls/Ball" + std::to_string(i);
        f << (i > 1 ? ", " : "") << R"({"name": "Ball)" << i
          << R"(", "tag": "Player", "position": [0, 0.25, 0],)"
          << R"( "components": [{"type": "SphereCollider", "radius": 0.25}, {"type": "PhysicsBody"},)"
          << R"( {"type": "PlayerCollisions", "rb": ")" << path
          << R"(", "dieSound": "Sounds/Death"},)"
          << R"( {"type": "MobileMovement", "rb": ")" << path << R"("}]})";
    }
    // Some values differ from what the started level must show: Pause is authored active, the life
    // text is "?", and Start lies at z 2 while the balls lie at z 0.
    f << R"(]},
      {"name": "Trails", "children": [{"name": "Trail1"}, {"name": "Trail2"}, {"name": "Trail3"},
                                      {"name": "Trail4", "active": false}]},
      {"name": "Controls", "children": [
        {"name": "Right", "children": [{"name": "Stick", "components": [{"type": "Joystick"}]}]},
        {"name": "Left", "children": [{"name": "Stick", "components": [{"type": "Joystick"}]}]}]},
      {"name": "HUD", "children": [
        {"name": "Lives", "components": [{"type": "Text", "text": "?"}]},
        {"name": "Pause"}, {"name": "Lose", "active": false}]},
      {"name": "Sounds", "children": [
        {"name": "Death", "components": [{"type": "AudioSource", "clip": "death"}]},
        {"name": "GameOver", "components": [{"type": "AudioSource", "clip": "gameover"}]}]},
      {"name": "Start", "position": [1, 0.25, 2]},
      {"name": "CheckPoints", "components": [{"type": "CheckPointManager"}]},
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Hazard", "tag": "RedArea", "position": [4, 0.5, 0],
       "components": [{"type": "BoxCollider", "isTrigger": true}]},
      {"name": "Camera", "components": [{"type": "CameraFollow", "player": [)"
      << Paths("Balls/Ball", 20) << R"(]}]},
      {"name": "Game", "components": [{"type": "GameController", "rightCo": "Controls/Right",
        "LeftCo": "Controls/Left", "pausePanel": "HUD/Pause", "gameOverSound": "Sounds/GameOver",
        "startPoint": "Start", "players": [)"
      << Paths("Balls/Ball", 20) << R"(], "vfxs": [)" << Paths("Trails/Trail", 4) << R"(],
        "losePanel": "HUD/Lose", "lifeText": "HUD/Lives"}]}
    ]})";
    return f.str();
}

TEST_F(LevelSceneFileTest, ALevelFileSetsTheControllerUpAndItsRespawnWorks) {
    // Has to come before the load, which otherwise reads the empty scene written by TempAssets.
    assets.WriteScene(5, LevelFile());
    // Also stored before the level starts, since the controller picks ball and trail from them.
    // PLAYER_INDEX counts from 0, so 2 selects Ball3, while MAGIC_INDEX 3 selects Trail3.
    Prefs().SetInt("PLAYER_INDEX", 2);
    Prefs().SetInt("MAGIC_INDEX", 3);
    ASSERT_EQ(scenes->LoadSceneNow(5), "");
    // The controller sets the level up in its OnStart, which runs in this frame; before it, the
    // objects are still as authored.
    world.Frame(kStep);

    auto* controller = world.FindFirst<GameController>();
    ASSERT_NE(controller, nullptr);
    // The loaded index plus one: 5 + 1.
    EXPECT_EQ(controller->nextSenceLoad, 6);
    SceneObject* ball = world.FindPath("Balls/Ball3");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(world.FindPath("Balls/Ball" + std::to_string(i))->SelfActive(), i == 3) << i;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(world.FindPath("Trails/Trail" + std::to_string(i))->SelfActive(), i == 3) << i;
    EXPECT_TRUE(world.FindPath("Controls/Right")->SelfActive());
    EXPECT_FALSE(world.FindPath("Controls/Left")->SelfActive());
    EXPECT_FALSE(world.FindPath("HUD/Pause")->SelfActive());
    EXPECT_EQ(world.FindPath("HUD/Lives")->GetComponent<rb::Text>()->text, "4");

    // Class-wide values are reachable by name, as scenarios read them.
    const rb::ClassInfo* info = rb::Registry::Global().Find("GameController");
    ASSERT_NE(info, nullptr);
    const rb::FieldInfo* lives = info->FindField("lifeCounter");
    ASSERT_NE(lives, nullptr);
    // The value is read through the registry as text, hence "4" and not a number.
    EXPECT_EQ(lives->type->ToText(lives->Address(controller)), "4");

    // Works here because the file puts its hazard at the same place as kHazard.
    Die(*ball);
    EXPECT_EQ(Plays("death"), 1);
    Seconds(1.6);
    EXPECT_TRUE(ball->SelfActive());
    // The ball was authored at z 0, so z 2 can only come from the start point.
    EXPECT_NEAR(ball->Position().z, 2, 0.05f) << "back at Start";
    // Address leads to the live value, so the same field description now shows the lost life.
    EXPECT_EQ(lives->type->ToText(lives->Address(controller)), "3");
}

}  // namespace
}  // namespace leveltest
