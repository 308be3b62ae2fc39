#pragma once
#include <cstdint>

/** The three kinds of turret and of the projectiles they fire. */
enum class TurretType : int32_t {
    /** One muzzle, a straight shot, the head snaps onto the target. */
    Single = 1,
    /** Two muzzles in turn, homing shots, the head turns at its speed. */
    Dual = 2,
    /** A lobbed shot aimed at where the target was when fired. */
    Catapult = 3,
};
