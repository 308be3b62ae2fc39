// The catalogue of build indices and names, and where assets are found.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneFixture.h"
#include "engine/scene/SceneCatalogue.h"

namespace rbtest {
namespace {

class CatalogueTest : public SceneTest {
  protected:
    // Writes the text to the real path under the asset root and loads it from there; the second
    // argument of Load is the name shown in messages, so the expected lines do not depend on the
    // temporary folder.
    std::string LoadCatalogue(const std::string& text) {
        Write("scenes/catalogue.json", text);
        return catalogue.Load(rb::AssetRoot() + "/scenes/catalogue.json",
                              "assets/scenes/catalogue.json");
    }
    rb::SceneCatalogue catalogue;
};

TEST_F(CatalogueTest, LooksScenesUpByIndexAndByName) {
    // The entries cover a full one, one with a file in a subfolder, one with neither index nor
    // name, and one without a name. A missing name comes from the file name without its extension,
    // so "level1.json" becomes "level1".
    ASSERT_EQ(LoadCatalogue(R"({"scenes": [{"index": 0, "name": "Startup", "file": "startup.json"},
        {"index": 63, "name": "ShoopingMenu", "file": "menus/shopping.json"}, {"file": "MainMenu.json"},
        {"index": 3, "file": "level1.json"}]})"),
              "");
    ASSERT_NE(catalogue.ByIndex(63), nullptr);
    EXPECT_EQ(catalogue.ByIndex(63)->name, "ShoopingMenu");
    EXPECT_EQ(catalogue.ByIndex(63)->file, "menus/shopping.json");
    ASSERT_NE(catalogue.ByName("MainMenu"), nullptr);
    EXPECT_EQ(catalogue.ByName("MainMenu")->index, -1);
    EXPECT_EQ(catalogue.ByIndex(3)->name, "level1");
    EXPECT_EQ(catalogue.ByIndex(1), nullptr);
    // Entries without an index store -1, but that is only a marker: looking it up must not find
    // "MainMenu".
    EXPECT_EQ(catalogue.ByIndex(-1), nullptr);
    EXPECT_EQ(catalogue.ByName("Nope"), nullptr);
}

TEST_F(CatalogueTest, FaultyCataloguesAreRefusedWithOneLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 4294967300 is 2^32 + 4 and would turn into a valid 4 if cut to 32 bits, so the range has to
    // be checked before narrowing. The repeated key is reported without a scenes[0] position,
    // unlike the faults found in single entries.
    const Case cases[] = {
        {R"({"scenes": [{"index": 1, "file": "a.json"}, {"index": 1, "file": "b.json"}]})",
         "catalogue assets/scenes/catalogue.json: scenes[1]: build index 1 is listed twice"},
        {R"({"scenes": [{"name": "A", "file": "a.json"}, {"name": "A", "file": "b.json"}]})",
         "catalogue assets/scenes/catalogue.json: scenes[1]: scene name \"A\" is listed twice"},
        {R"({"scenes": [{"index": 1}]})",
         "catalogue assets/scenes/catalogue.json: scenes[0]: missing \"file\""},
        {R"({"scenes": [{"index": "1", "file": "a.json"}]})",
         "catalogue assets/scenes/catalogue.json: scenes[0]: \"index\": expected a build index (0 "
         "or more)"},
        {R"({"scenes": [{"file": "a.json", "path": "x"}]})",
         "catalogue assets/scenes/catalogue.json: scenes[0]: unknown key \"path\""},
        {R"([])", "catalogue assets/scenes/catalogue.json: expected {\"scenes\": [...]}"},
        {R"({"scenes": [{"index": 4294967300, "file": "a.json"}]})",
         "catalogue assets/scenes/catalogue.json: scenes[0]: \"index\": expected a build index (0 "
         "or more)"},
        {R"({"scenes": [{"index": 1, "file": "a.json", "index": 2}]})",
         "catalogue assets/scenes/catalogue.json: duplicate key \"index\" in one object"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadCatalogue(c.text), c.message) << c.text;
        // A refused catalogue leaves no entries behind, not even valid ones listed before the
        // fault, such as the first entry of the first case.
        EXPECT_TRUE(catalogue.Entries().empty());
    }
}

TEST_F(CatalogueTest, FolderOrDeepNestingWhereTheCatalogueShouldBeIsRefused) {
    std::filesystem::create_directories(rb::AssetRoot() + "/scenes/catalogue.json");
    EXPECT_EQ(
        catalogue.Load(rb::AssetRoot() + "/scenes/catalogue.json", "assets/scenes/catalogue.json"),
        "catalogue assets/scenes/catalogue.json: is a folder, not a file");
    // The folder has to go before LoadCatalogue can write a file under the same path.
    std::filesystem::remove(rb::AssetRoot() + "/scenes/catalogue.json");
    // 100,000 nested arrays, far past the limit of 256. A parser that recursed without a limit
    // could run out of stack here.
    std::string deep = "{\"scenes\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(LoadCatalogue(deep),
              "catalogue assets/scenes/catalogue.json: nested deeper than 256 levels");
}

TEST_F(SceneTest, AManagerWithoutACatalogueLogsItAndLoadsNothing) {
    world = std::make_unique<rb::World>();
    // Built directly on a fresh world, without the catalogue that Start would provide. The local
    // manager is destroyed before the fixture's world, which it refers to.
    rb::SceneManager manager(*world);
    EXPECT_EQ(log, std::vector<std::string>{
                       "catalogue assets/scenes/catalogue.json: cannot read the file"});
    EXPECT_TRUE(manager.Catalogue().Entries().empty());
}

TEST(AssetRootTest, OverrideThenEnvironmentThenSourceTree) {
    rb::SetAssetRoot("/tmp/somewhere/");
    // The trailing slash is dropped, so paths can be joined with "/" without doubling it.
    EXPECT_EQ(rb::AssetRoot(), "/tmp/somewhere");
    // A path under the root is shown as "assets/..."; one outside it is shown unchanged.
    EXPECT_EQ(rb::AssetDisplayName("/tmp/somewhere/scenes/a.json"), "assets/scenes/a.json");
    EXPECT_EQ(rb::AssetDisplayName("/elsewhere/a.json"), "/elsewhere/a.json");
    rb::SetAssetRoot("");
    setenv("ROLLBALL_ASSETS", "/tmp/from-env", 1);
    // The variable is looked up on each call, not once at startup: setting it changes the next
    // result, and unsetting it brings back the source tree's folder.
    EXPECT_EQ(rb::AssetRoot(), "/tmp/from-env");
    unsetenv("ROLLBALL_ASSETS");
    EXPECT_EQ(rb::AssetRoot(), std::string(ROLLBALL_SOURCE_DIR) + "/assets");
}

}  // namespace
}  // namespace rbtest
