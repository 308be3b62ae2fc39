#pragma once
#include <string>

/** Forward step: the persistent LevelLoader loads a build index behind its loading screen. */
void LoadByLevelLoader(int buildIndex);
/** Step back: the scene fader singleton fades to a scene by name. */
void FadeToScene(const std::string& name);
