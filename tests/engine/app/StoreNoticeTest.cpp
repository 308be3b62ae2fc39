// The player hears once, out of the way, when progress cannot be saved.
#include <gtest/gtest.h>

#include "engine/app/StoreNotice.h"
#include "engine/core/MemoryPrefStore.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiModule.h"

namespace rb {
namespace {

/** A memory store that has something to say, once. */
class TroubledStore : public PrefStore {
  public:
    // The text waiting to be told; empty means that there is nothing to say.
    std::string notice;
    // The preference calls go straight to a real memory store, so the World keeps values as usual
    // and just the notice is special.
    int32_t GetInt(const std::string& k, int32_t d) const override { return m.GetInt(k, d); }
    float GetFloat(const std::string& k, float d) const override { return m.GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override {
        return m.GetString(k, d);
    }
    void SetInt(const std::string& k, int32_t v) override { m.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { m.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { m.SetString(k, v); }
    bool HasKey(const std::string& k) const override { return m.HasKey(k); }
    // The exchange returns the text and empties the field in one step, so a second call gets an
    // empty string.
    std::string TakeNotice() override { return std::exchange(notice, std::string()); }

  private:
    MemoryPrefStore m;
};

TEST(StoreNoticeTest, ShowsTheStoresNoticeForAFewSecondsAndTakesNoPointer) {
    RegisterUiComponents();
    auto owned = std::make_unique<TroubledStore>();
    // Taken before the World becomes the owner, so the test can still plant a notice later.
    TroubledStore& store = *owned;
    World world(std::move(owned));
    auto ui = std::make_unique<UiModule>();
    UiModule& interface = *ui;
    interface.SetScreenSize({1920, 1080});
    auto module = std::make_unique<StoreNotice>();
    StoreNotice& notice = *module;
    world.AddModule(std::move(module));
    world.AddModule(std::move(ui));
    world.Frame(1.0 / 60);
    EXPECT_EQ(notice.Shown(), nullptr);

    store.notice = "prefs.db is read-only; progress will not be saved this run";
    world.Frame(1.0 / 60);
    ASSERT_NE(notice.Shown(), nullptr);
    EXPECT_EQ(notice.Shown()->text, "prefs.db is read-only; progress will not be saved this run");
    // The point is half-way across the screen and 40 from its edge. Finding nothing there means
    // the notice does not catch presses meant for what lies below.
    EXPECT_EQ(interface.HitTest({960, 40}), nullptr);
    // The notice has been up since the frame above, so these frames use up its full time.
    for (int i = 0; i < 60 * StoreNotice::kShowSeconds; ++i) world.Frame(1.0 / 60);
    EXPECT_EQ(notice.Shown(), nullptr);
}

}  // namespace
}  // namespace rb
