#include "engine/app/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace rb {

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Write("cannot open " + url + ": " + SDL_GetError());
}

bool SdlPlatform::ApplyFullscreen(bool on) {
    // The desktop's own mode: no mode switch, so the change is quick and never blanks the screen.
    auto* window = static_cast<SDL_Window*>(window_.NativeHandle());
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    Log::Write(std::string("cannot switch fullscreen: ") + SDL_GetError());
    return false;
}

}  // namespace rb
