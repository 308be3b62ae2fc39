#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rb {
class Text;
}

/**
 * The screen after the last level: the ball and trail in use on a stage under confetti, the
 * saved coins, and the ways on to the main menu and the level selection.
 */
class EndingController : public rb::Component {
  public:
    /** The stage's 20 balls in ball order; only the ball in use is shown. */
    std::vector<rb::Ref<rb::SceneObject>> balls;
    /** Trail effects 1 to 3; only the trail in use (if any) is shown. */
    std::vector<rb::Ref<rb::SceneObject>> trails;
    rb::Ref<rb::Text> coinsText;

    void Reflect(rb::Reflector& r) override;
    /** Shows the saved ball, trail and coins. */
    void OnCreate() override;
    void BackToMenu();
    void ChooseLevels();

    /** The ball shown (0 to 19) for a stored "PLAYER_INDEX": ball 1 when it names none. */
    static int32_t ShownBall(int32_t stored);
    /** The trail shown (1 to 3) for a stored "MAGIC_INDEX", or 0 for none. */
    static int32_t ShownTrail(int32_t stored);
    /** The coins line for a stored "COINS"; a count below zero shows as 0. */
    static std::string CoinsCaption(int32_t stored);

  private:
    void ShowBall(int32_t index);
    void ShowTrail(int32_t trail);
};
