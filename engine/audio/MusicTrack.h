#pragma once
#include <string>

#include "engine/core/Component.h"

namespace rb {

/** The music of a scene: streams its track when created; the same track playing goes on. */
class MusicTrack : public Component {
  public:
    /** A name under music/ ("menu" finds menu.ogg or menu.wav). */
    std::string track;

    void Reflect(Reflector& r) override;
    /** Starts the track (a scene change to the same track leaves it running). */
    void OnCreate() override;
};

}  // namespace rb
