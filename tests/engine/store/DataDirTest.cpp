/*
 * Checks which folder rb::DefaultDataDir() picks for seven combinations of XDG_DATA_HOME and HOME.
 * Each row of a table sets both variables through scoped overrides, compares the answer, and
 * restores the environment before the next row begins.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/DataDir.h"

namespace {

/** Sets or unsets one environment variable and puts the old value back afterwards. */
class EnvOverride {
  public:
    EnvOverride(const char* variable, const char* value) : name(variable) {
        // The old value is copied into a string because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(DataDirTest, FollowsXdgThenHomeThenWorkingFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over like an unset one, and an empty HOME
    // counts as no home, which leaves the working folder.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/rollball"},
        {"", "/home/p", "/home/p/.local/share/rollball"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/rollball"},
        {nullptr, "/home/p", "/home/p/.local/share/rollball"},
        {"/data/xdg", nullptr, "/data/xdg/rollball"},
        {nullptr, "", "./rollball-data"},
        {nullptr, nullptr, "./rollball-data"},
    };
    for (const Case& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(rb::DefaultDataDir(), c.expected)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
