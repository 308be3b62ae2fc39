/*
 * Writes each level's saved record into its grid cell once, at start. A cell shows its record only
 * if the level is both open and done; otherwise the mark is off and the texts are blank.
 */
#include "game/menus/LevelGridRecords.h"

#include "engine/core/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/level/LevelRecords.h"
#include "game/level/SceneRefs.h"

void LevelGridRecords::Reflect(rb::Reflector& r) {
    r.Field("doneMarks", doneMarks);
    r.Field("bestTimes", bestTimes);
    r.Field("coinCounts", coinCounts);
    r.Field("coinTotals", coinTotals);
}

void LevelGridRecords::OnStart() {
    int levelAt = Prefs().GetInt(keys::LevelAt, 3);
    // The exact opposite of the lock test in ChooseLevels::OnStart, so change both together.
    for (size_t i = 0; i < doneMarks.size(); ++i) ShowLevel(i, static_cast<int>(i) + 3 <= levelAt);
}

void LevelGridRecords::ShowLevel(size_t i, bool open) {
    LevelRecord r = records::Read(Prefs(), static_cast<int>(i) + 1);
    bool shown = open && r.done;
    level::SetActive(doneMarks[i], shown);
    // doneMarks sets the number of cells; the other arrays may be shorter.
    int total = i < coinTotals.size() ? coinTotals[i] : 0;
    if (i < bestTimes.size() && bestTimes[i])
        bestTimes[i]->SetText(shown ? records::FormatTime(r.bestTime) : "");
    if (i < coinCounts.size() && coinCounts[i])
        coinCounts[i]->SetText(shown ? std::to_string(r.mostCoins) + "/" + std::to_string(total)
                                     : "");
}
