#pragma once
#include "engine/core/Platform.h"

namespace rb {

/** Opens web addresses with the desktop's or phone's browser (SDL_OpenURL). */
class SdlPlatform : public Platform {
  public:
    void OpenUrl(const std::string& url) override;
};

}  // namespace rb
