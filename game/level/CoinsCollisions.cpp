#include "game/level/CoinsCollisions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/level/SceneRefs.h"

void CoinsCollisions::Reflect(rb::Reflector& r) {
    r.Field("coinsSounds", coinsSounds);
    r.Field("coins", coins);
    r.Static("tCoin", tCoin);
    r.Static("vCoin", vCoin);
    r.Operation("IncreasCoins", &CoinsCollisions::IncreasCoins);
}

void CoinsCollisions::OnCreate() {
    vCoin = Prefs().GetInt(keys::Coins, 0);
}

void CoinsCollisions::OnTriggerEnter(rb::Collider&) {
    // Two bodies entering in the same step collect the coin once.
    if (!IsEnabled()) return;
    IncreasCoins();
    level::Play(coinsSounds);
    Object().SetActive(false);
}

void CoinsCollisions::IncreasCoins() {
    ++tCoin;
    ++vCoin;
    rb::Log::Write(std::to_string(vCoin));
    level::SetLabel(coins, tCoin);
    // Written at every pickup, so nothing is lost on a death, a quit or a crash.
    Prefs().SetInt(keys::Coins, vCoin);
}
