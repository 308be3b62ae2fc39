/*
 * Hands a web address to SDL_OpenURL; a failure is only logged with SDL's error.
 */
#include "engine/app/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace rb {

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Write("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace rb
