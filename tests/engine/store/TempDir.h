#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

/** A fresh folder under /tmp, removed with everything in it when the object goes. */
class TempDir {
  public:
    TempDir() {
        char pattern[] = "/tmp/rollball-store-XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

  private:
    std::string path;
};
