#pragma once
namespace rb {
class Component;
}

namespace level {

/** Build index of the running scene; -1 when there is none (or no scene manager). */
int ActiveSceneIndex(const rb::Component& c);

}  // namespace level
