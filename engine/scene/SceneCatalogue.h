#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/** One scene of the catalogue: its build index (-1: none), its name and its file under
 * assets/scenes/. */
struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;
};

/**
 * The build indices and names of the scenes (assets/scenes/catalogue.json):
 * {"scenes": [{"index": 0, "name": "Startup", "file": "startup.json"}, ...]}. "name" defaults to
 * the file's stem; "index" may be left out for scenes only loaded by name.
 */
class SceneCatalogue {
  public:
    /** Reads a catalogue file, replacing the entries; returns the one-line error, empty on success.
     */
    std::string Load(const std::string& path, const std::string& displayName);
    /** Adds an entry; returns an error when its index or name is taken. */
    std::string Add(SceneEntry entry);

    const SceneEntry* ByIndex(int index) const;
    const SceneEntry* ByName(std::string_view name) const;
    const std::vector<SceneEntry>& Entries() const { return entries_; }

  private:
    std::vector<SceneEntry> entries_;
};

}  // namespace rb
