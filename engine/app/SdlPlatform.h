#pragma once
#include "engine/core/Platform.h"

namespace rb {

class Window;

/** Opens web addresses with the desktop's or phone's browser (SDL_OpenURL); owns fullscreen. */
class SdlPlatform : public Platform {
  public:
    explicit SdlPlatform(Window& window) : window_(window) {}
    void OpenUrl(const std::string& url) override;

  protected:
    bool ApplyFullscreen(bool on) override;

  private:
    Window& window_;
};

}  // namespace rb
