/*
 * Runs the level selection: shows the banner, turns on the lock markers from the stored progress,
 * and gives each of the 47 levels a named operation that loads it.
 */
#include "game/menus/ChooseLevels.h"

#include <string>

#include "engine/core/PrefStore.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Singleton.h"
#include "game/menus/MenuNavigation.h"

void ChooseLevels::Reflect(rb::Reflector& r) {
    r.Field("lockLevels", lockLevels);
    r.Operation("BackToMenu", &ChooseLevels::BackToMenu);
    r.Operation<ChooseLevels>("LevelOne", [](ChooseLevels& c) { c.LoadLevelNumber(1); });
    // Level 1 is registered apart because its name is spelled out. The lambda captures level by
    // value, so each operation keeps its own number.
    for (int level = 2; level <= 47; ++level)
        r.Operation<ChooseLevels>("Level" + std::to_string(level),
                                  [level](ChooseLevels& c) { c.LoadLevelNumber(level); });
}

void ChooseLevels::OnCreate() {
    if (auto* ads = Persistent<AdsManager>()) ads->ShowBannerAd();
}

void ChooseLevels::OnStart() {
    int levelAt = Prefs().GetInt(keys::LevelAt, 3);
    // Marker i stands for build index i + 3. With the default of 3, marker 0 stays as it is and
    // marker 1 (4 > 3) turns on.
    for (size_t i = 0; i < lockLevels.size(); ++i)
        if (static_cast<int>(i) + 3 > levelAt) lockLevels[i]->SetActive(true);
}

void ChooseLevels::BackToMenu() {
    FadeToScene("MainMenu");
}

void ChooseLevels::LoadLevelNumber(int level) {
    LoadByLevelLoader(level + 2);
}
