#pragma once
#include <string>

namespace rb {
class Component;
}

/** Forward step: the first LevelLoader of the running scene loads a build index. */
void LoadByLevelLoader(const rb::Component& c, int buildIndex);
/** Step back: the scene fader singleton fades to a scene by name. */
void FadeToScene(const std::string& name);
