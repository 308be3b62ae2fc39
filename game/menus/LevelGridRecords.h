#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace rb {
class Text;
}

/**
 * The level selection's records: on each open level, a done mark, the best time and the most
 * coins of the level's total. Element i of each array belongs to level i + 1.
 */
class LevelGridRecords : public rb::Component {
  public:
    std::vector<rb::Ref<rb::SceneObject>> doneMarks;
    std::vector<rb::Ref<rb::Text>> bestTimes;
    std::vector<rb::Ref<rb::Text>> coinCounts;
    /** The coins each level holds (from the level files, when the screen is generated). */
    std::vector<int32_t> coinTotals;

    void Reflect(rb::Reflector& r) override;
    /** Fills the cells from the store. */
    void OnStart() override;

  private:
    void ShowLevel(size_t i, bool open);
};
