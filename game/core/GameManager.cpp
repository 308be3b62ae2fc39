/*
 * Logs the saved coins and applies the singleton rule on creation, then runs the first-run rule on
 * start.
 */
#include "game/core/GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PrefKeys.h"
#include "game/core/Progress.h"
#include "game/core/Singleton.h"

void GameManager::Reflect(rb::Reflector& r) {
    r.Static("Instance", Instance);
}

void GameManager::OnCreate() {
    // Comes before the singleton rule, so every created instance logs; an absent total shows as 0.
    rb::Log::Write(std::to_string(Prefs().GetInt(keys::Coins, 0)));
    ApplySingletonRule(*this, Instance);
}

void GameManager::OnStart() {
    Progress::RunFirstRunRule(Prefs());
}
