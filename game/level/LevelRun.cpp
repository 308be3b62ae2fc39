/*
 * Times one attempt and counts its deaths frame by frame until Finish freezes both, saves the
 * records and fills the card. Deaths are read from the shared PlayerCollisions::isDie flag, so
 * nothing has to report them here.
 */
#include "game/level/LevelRun.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/level/ActiveScene.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/LevelRecords.h"
#include "game/level/PlayerCollisions.h"
#include "game/level/SceneRefs.h"

void LevelRun::Reflect(rb::Reflector& r) {
    r.Field("timeText", timeText);
    r.Field("card", card);
    r.Field("cardTime", cardTime);
    r.Field("cardCoins", cardCoins);
    r.Field("cardDeaths", cardDeaths);
    r.Field("newBest", newBest);
    r.Field("elapsed", elapsed);
    r.Field("deaths", deaths);
    r.Field("coinTotal", coinTotal);
    r.Field("finished", finished);
    r.Operation("Finish", &LevelRun::Finish);
}

void LevelRun::OnStart() {
    coinTotal = 0;
    for (rb::SceneObject* obj : GetWorld().Objects())
        if (obj->GetComponent<CoinsCollisions>()) ++coinTotal;
    if (auto* audio = GetWorld().Get<rb::AudioModule>())
        audio->PlayMusic(records::LevelMusic(LevelNumber()));
    // The flag is static and may already be up; starting from its present value keeps an old death
    // out of the count.
    wasDead_ = PlayerCollisions::isDie;
    ShowTime();
}

void LevelRun::OnFrame() {
    if (finished) return;
    elapsed += GetWorld().GetTime().delta;
    // The flag stays up over many frames until the respawn, so only its rise counts as a death.
    if (PlayerCollisions::isDie && !wasDead_) ++deaths;
    wasDead_ = PlayerCollisions::isDie;
    ShowTime();
}

int LevelRun::LevelNumber() const {
    // Build index 3 is level 1.
    return level::ActiveSceneIndex(*this) - 2;
}

void LevelRun::ShowTime() {
    if (timeText) timeText->SetText(records::FormatTime(elapsed));
}

void LevelRun::Finish() {
    if (finished) return;
    // Stops the clock in OnFrame, so the card shows the saved time, and turns away a second entry
    // into the finish.
    finished = true;
    ShowCard(records::SaveFinish(Prefs(), LevelNumber(), elapsed, CoinsCollisions::tCoin));
}

void LevelRun::ShowCard(bool best) {
    if (cardTime) cardTime->SetText(records::FormatTime(elapsed));
    if (cardCoins)
        cardCoins->SetText(std::to_string(CoinsCollisions::tCoin) + " / " +
                           std::to_string(coinTotal));
    level::SetLabel(cardDeaths, deaths);
    level::SetActive(newBest, best);
    level::SetActive(card, true);
}
