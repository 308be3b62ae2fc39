// Class-wide values (reflected with Static) belong to one run: every new World puts them back to
// the values they had when their class was registered, whatever the last run left in them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace rb {
namespace {

class Tally : public Component {
  public:
    static inline int32_t lives = 4;
    static inline bool down = false;
    static inline std::string marker;
    static inline std::string named = "non";
    static inline Ref<Tally> Instance;
    static inline int32_t unlisted = 7;  // not in the table: the engine does not know it
    void Reflect(Reflector& r) override {
        r.Static("lives", lives);
        r.Static("down", down);
        r.Static("marker", marker);
        r.Static("named", named);
        r.Static("Instance", Instance);
    }
};

void Spoil() {
    Tally::lives = 0;
    Tally::down = true;
    Tally::marker = "S";
    Tally::named = "W3";
    Tally::unlisted = 1;
}

TEST(ClassWideValuesTest, ANewWorldPutsBackTheValuesOfRegistration) {
    Registry::Global().Register<Tally>("Tally");
    World first;
    Tally::Instance = &first.CreateObject("T").AddComponent<Tally>();
    Spoil();
    first.Frame(0.02);
    EXPECT_EQ(Tally::lives, 0) << "a running world keeps what its game wrote";

    World second;
    EXPECT_EQ(Tally::lives, 4);
    EXPECT_FALSE(Tally::down);
    EXPECT_EQ(Tally::marker, "");
    EXPECT_EQ(Tally::named, "non");
    EXPECT_EQ(Tally::Instance.Get(), nullptr);
    EXPECT_EQ(Tally::unlisted, 1);
}

TEST(ClassWideValuesTest, RegisteringAgainKeepsTheFirstInitialValues) {
    Registry::Global().Register<Tally>("Tally");
    Spoil();
    Registry::Global().Register<Tally>("Tally");  // a second fixture registers it again
    World world;
    EXPECT_EQ(Tally::lives, 4);
    EXPECT_EQ(Tally::named, "non");
}

}  // namespace
}  // namespace rb
