#pragma once
#include <string>

namespace rb {

/**
 * The folder for the player's data when no --data-dir is given: $XDG_DATA_HOME/rollball, else
 * $HOME/.local/share/rollball, else ./rollball-data. An empty or relative XDG_DATA_HOME is
 * ignored, as the XDG base-directory rules ask. The folder is not created here.
 */
std::string DefaultDataDir();

}  // namespace rb
