#pragma once
#include "engine/core/Component.h"

/** In each magic preview scene: the way back to the magic shop. */
class MagicPreviewController : public rb::Component {
  public:
    void Reflect(rb::Reflector& r) override;
    /** Fades back to "MagicShopping", which starts afresh from the stored values. */
    void BackToMagicShopping();
};
