#pragma once
#include <stdexcept>
#include <string>

namespace rb {

/**
 * A fault in a scene or prefab file, thrown inside the parser and caught where the load is
 * reported; the message is one line, prefixed with context as it travels outwards.
 */
class SceneError : public std::runtime_error {
  public:
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rb
