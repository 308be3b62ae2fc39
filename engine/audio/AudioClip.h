#pragma once
#include <string>

namespace rb {

/** A sound asset under assets/sounds, loaded once by name; handle 0 means it could not be read. */
struct AudioClip {
    std::string name;
    std::string path;
    int handle = 0;
    float seconds = 0;
};

}  // namespace rb
