// The game's class-wide values (lives, the dead-ball flag, the coin counters, the reward
// markers, the singletons) start every new world as a fresh run of the game has them.
#include <gtest/gtest.h>

#include "engine/app/EngineRegistration.h"
#include "engine/core/World.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsManager.h"
#include "game/core/LevelLoader.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/GameController.h"
#include "game/level/PlayerCollisions.h"
#include "game/shop/MagicController.h"
#include "game/shop/MagicPreviewScenes.h"

namespace {

TEST(GameClassWideValuesTest, ANewWorldStartsAFreshRun) {
    rb::RegisterEngineComponents();
    RegisterGameComponents();
    {
        rb::World run;
        LevelLoader::Instance = &run.CreateObject("Loader").AddComponent<LevelLoader>();
        GameController::lifeCounter = 1;
        GameController::s = "S";
        PlayerCollisions::isDie = true;
        CoinsCollisions::tCoin = 5;
        CoinsCollisions::vCoin = 120;
        MagicController::m = "M2";
        MagicPreviewScenes::mp = "MP3";
    }
    rb::World next;
    EXPECT_EQ(GameController::lifeCounter, 4);
    EXPECT_EQ(GameController::s, "");
    EXPECT_FALSE(PlayerCollisions::isDie);
    EXPECT_EQ(CoinsCollisions::tCoin, 0);
    EXPECT_EQ(CoinsCollisions::vCoin, 0);
    EXPECT_EQ(MagicController::m, "");
    EXPECT_EQ(MagicPreviewScenes::mp, "");
    EXPECT_EQ(LevelLoader::Instance.Get(), nullptr);
}

}  // namespace
