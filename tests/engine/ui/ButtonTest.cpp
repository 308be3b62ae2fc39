/*
 * Drives buttons through direct taps, raw pointer events, injected input and scenario scripts, and
 * checks which object receives the press and whether the bound operation runs. The tests share a
 * fixture with one canvas, one Play button and a ClickTarget whose hits field counts the runs.
 * Direct pointer calls act at once, while injected input takes effect when a frame runs. The last
 * tests cover how a bound call is read from scene data and how it follows a copied object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScenarioRunner.h"

namespace rb::test {
namespace {

class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest()
        : canvas(w.MakeCanvas()),
          target(w.MakeTarget()),
          button(w.MakeButton(canvas, "Play", {0, 0}, target)) {}
    Vec2 Centre(const SceneObject& obj) { return w.BoxOf(obj).Center(); }

    // Must stay the first member: members are initialized in order of declaration, and each
    // reference below comes from a call on it.
    UiWorld w;
    SceneObject& canvas;
    ClickTarget& target;
    SceneObject& button;
};

TEST_F(ButtonTest, TapRunsTheBoundOperationOnce) {
    // Tap returns the object that was hit, which need not be the one that handles the click.
    EXPECT_EQ(w.ui->Tap(button), &button);
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(w.ui->CurrentSelected(), &button);
}

// A click needs both press and release on the same button; where the pointer travels in between
// does not matter.
TEST_F(ButtonTest, PressReleasedOutsideRunsNothing) {
    w.ui->PointerDown(1, Centre(button));
    w.ui->PointerMove(1, {10, 10});
    w.ui->PointerUp(1, {10, 10});
    EXPECT_EQ(target.hits, 0);
    // Nor does a press that starts outside and ends on the button.
    w.ui->PointerDown(1, {10, 10});
    w.ui->PointerUp(1, Centre(button));
    EXPECT_EQ(target.hits, 0);
    // Dragging out and back in before the release still clicks.
    w.ui->PointerDown(1, Centre(button));
    w.ui->PointerMove(1, {10, 10});
    w.ui->PointerMove(1, Centre(button));
    w.ui->PointerUp(1, Centre(button));
    EXPECT_EQ(target.hits, 1);
}

TEST_F(ButtonTest, TapOnAnInactiveButtonFallsThrough) {
    button.SetActive(false);
    EXPECT_EQ(w.ui->Tap(button), nullptr);
    EXPECT_EQ(target.hits, 0);
    // With a panel behind it, the tap lands on the panel and still runs nothing.
    SceneObject& back = w.MakePanel(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {1000, 600});
    EXPECT_EQ(w.ui->Tap(button), &back);
    EXPECT_EQ(target.hits, 0);
}

TEST_F(ButtonTest, CoveredOrNotInteractableButtonRunsNothing) {
    // A button that is not interactable still takes the pointer, so the tap does not fall through
    // to what lies behind it, but it runs nothing and is not selected.
    button.GetComponent<Button>()->interactable = false;
    EXPECT_EQ(w.ui->Tap(button), &button);
    EXPECT_EQ(target.hits, 0);
    EXPECT_EQ(w.ui->CurrentSelected(), nullptr);
    button.GetComponent<Button>()->interactable = true;
    SceneObject& cover = w.MakePanel(canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    EXPECT_EQ(w.ui->Tap(button), &cover);
    EXPECT_EQ(target.hits, 0);
}

TEST_F(ButtonTest, ScenarioTapFailsWhenThePointerWouldNotReachTheControl) {
    ScenarioRunner runner(w.world, [this] { w.world.Frame(1.0 / 60); });
    AddEngineScenarioCommands(w.world, runner);
    w.world.CreateObject("Loose");
    struct Case {
        const char* script;
        std::function<void()> arrange;
        const char* message;
    };
    // The rows run in order on one world. The button switched off in the second row stays off
    // until the fourth, and the cover made there still lies over it in the fifth, where the word
    // "blocked" makes the covered tap the expected outcome.
    const Case cases[] = {
        {"tap path:Canvas/Play\n", [] {}, nullptr},
        {"tap path:Canvas/Play\n", [this] { button.SetActive(false); },
         "  failed: Canvas/Play is inactive"},
        {"tap path:Loose\n", [] {}, "  failed: nothing at Loose takes the pointer"},
        {"tap path:Canvas/Play\n",
         [this] {
             button.SetActive(true);
             w.MakePanel(canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
         },
         "  failed: Canvas/Play is covered by Canvas/Cover"},
        {"tap path:Canvas/Play blocked\n", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        c.arrange();
        testing::internal::CaptureStdout();
        int code = runner.RunText(c.script, "test");
        std::string out = testing::internal::GetCapturedStdout();
        if (!c.message) {
            EXPECT_EQ(code, 0) << c.script << out;
        } else {
            EXPECT_EQ(code, 1) << c.script;
            // Drops the first line of output and compares the rest, so the failure message must be
            // all that follows.
            EXPECT_EQ(out.substr(out.find('\n') + 1), std::string(c.message) + "\n");
        }
    }
    // Only the first row reaches the button: the others fail or are blocked.
    EXPECT_EQ(target.hits, 1);
}

TEST_F(ButtonTest, SelectionIsTheLastButtonPressedAndLabelsPassPressesOn) {
    SceneObject& other = w.MakeButton(canvas, "Buy", {0, 300}, target);
    other.FirstChild()->GetComponent<Text>()->raycastTarget = true;  // the label is what gets hit
    // The hit object is the label, but the click and the selection go to the button above it.
    EXPECT_EQ(w.ui->Tap(*other.FirstChild()), other.FirstChild());
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(w.ui->CurrentSelected(), &other);
    w.ui->Tap(button);
    EXPECT_EQ(w.ui->CurrentSelected(), &button);
    // Pressing empty space keeps the selection.
    w.ui->PointerDown(1, {5, 5});
    w.ui->PointerUp(1, {5, 5});
    EXPECT_EQ(w.ui->CurrentSelected(), &button);
}

// The press climbs from the picture, which has no handler, to the recorder on its parent. The
// release follows the press to that handler, wherever the pointer is by then.
TEST_F(ButtonTest, PressGoesToTheNearestHandlerAboveAndItsReleaseGoesThereToo) {
    SceneObject& area = w.MakeRect(canvas, "Area", {0, 0}, {0, 0}, {400, 400});
    auto& recorder = area.AddComponent<PressRecorder>();
    SceneObject& picture = w.MakePanel(area, "Picture", {0.5f, 0.5f}, {0, 0}, {200, 200});
    w.ui->PointerDown(3, Centre(picture));
    w.ui->PointerUp(3, {1900, 20});  // released far away
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down 3", "up 3"}));
    // A disabled object gets nothing: the press stops at the first handler that is there.
    area.SetActive(false);
    w.ui->PointerDown(3, Centre(picture));
    w.ui->PointerUp(3, Centre(picture));
    // Still the two events from before: an inactive area records neither the press nor the
    // release.
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(ButtonTest, InjectedMousePressThroughTheFrameClicks) {
    Vec2 c = Centre(button);
    w.input->InjectPointerDown(0, c);
    w.Frame();
    // The frame with the press alone must not click; the operation waits for the release.
    EXPECT_EQ(target.hits, 0);
    w.input->InjectPointerUp(0, c);
    w.Frame();
    EXPECT_EQ(target.hits, 1);
}

TEST_F(ButtonTest, ButtonDestroyedByItsOwnClickAndATargetThatIsGone) {
    // The listener destroys the button during its own click. The bound operation still counts
    // once, and the selection must not keep pointing at the destroyed object.
    button.GetComponent<Button>()->AddListener([&] { w.world.Destroy(button); });
    w.ui->Tap(button);
    EXPECT_EQ(target.hits, 1);
    w.Frame();  // the button is gone; the next layout must not touch it
    EXPECT_EQ(w.ui->CurrentSelected(), nullptr);

    SceneObject& second = w.MakeButton(canvas, "Second", {0, 0}, target);
    w.world.Destroy(target.Object());
    w.Frame();
    EXPECT_EQ(w.ui->Tap(second), &second);  // logs that the target is gone, no crash
}

TEST_F(ButtonTest, PressedLookTintsAndShrinksWhileHeldOver) {
    RecordingUiSink sink;
    w.ui->SetSink(&sink);
    w.Frame();
    // A copy, because the list is cleared before the pressed look is recorded.
    UiQuad normal = sink.quads.front();
    Vec2 c = Centre(button);
    w.input->InjectPointerDown(1, c);
    w.Frame();  // the press lands
    // Dropping the quads of the frame in which the press landed leaves front() with the first quad
    // of the next frame, when the pressed look shows.
    sink.quads.clear();
    w.Frame();
    UiQuad pressed = sink.quads.front();
    EXPECT_LT(pressed.color.r, normal.color.r);
    EXPECT_LT(pressed.max.x - pressed.min.x, normal.max.x - normal.min.x);
    // The pointer moves away without being released, so the normal look returns while the press is
    // still held.
    w.input->InjectPointerMove(1, {5, 5});
    w.Frame();
    sink.quads.clear();
    w.Frame();
    EXPECT_FLOAT_EQ(sink.quads.front().color.r, normal.color.r);  // dragged off: normal again
    button.GetComponent<Button>()->interactable = false;
    sink.quads.clear();
    w.Frame();
    EXPECT_LT(sink.quads.front().color.a, normal.color.a);
}

// Resolves references by looking up their path in the world, which must outlive the resolver.
class PathResolver : public RefResolver {
  public:
    explicit PathResolver(World& world) : world_(world) {}
    SceneObject* Resolve(std::string_view path) override { return world_.FindPath(path); }

  private:
    World& world_;
};

TEST_F(ButtonTest, BoundOperationsReadFromSceneData) {
    PathResolver refs(w.world);
    const FieldType* type = FieldTraits<UiCall>::Get();
    UiCall call;
    // FromJson and FromText return an empty string on success and an error text otherwise.
    EXPECT_EQ(
        type->FromJson(&call, JsonTree::Parse(R"({"target": "Target", "operation": "Hit"})").Root(),
                       refs),
        "");
    EXPECT_EQ(call.target.Get(), &target);
    // The JSON named no component, yet the text form includes ClickTarget: the component was found
    // by its operation. Reading that text back must give the same target.
    EXPECT_EQ(type->ToText(&call), "\"Target ClickTarget.Hit\"");
    EXPECT_EQ(type->FromText(&call, "\"Target ClickTarget.Hit\"", refs), "");
    EXPECT_EQ(call.target.Get(), &target);

    struct Bad {
        const char* value;
        const char* error;
    };
    for (const Bad& bad :
         {Bad{R"({"target": "Nowhere", "operation": "Hit"})", "resolves to nothing"},
          Bad{R"({"target": "Target", "operation": "Miss"})",
              "no component of the object has an operation Miss"},
          Bad{R"({"target": "Target", "component": "Image", "operation": "Hit"})", "has no Image"},
          Bad{R"({"operation": "Hit"})", "expected"}}) {
        UiCall c;
        // Searches for a fragment, so the rest of the message may change without breaking the
        // test.
        EXPECT_NE(type->FromJson(&c, JsonTree::Parse(bad.value).Root(), refs).find(bad.error),
                  std::string::npos)
            << bad.value;
    }
}

TEST_F(ButtonTest, CopiedButtonCallsTheCopyOfATargetInsideTheTemplate) {
    // A template holding both the button and its target: the copy's button calls the copy.
    SceneObject& prefab = w.MakeRect(canvas, "Card", {0.5f, 0.5f}, {0, -300}, {400, 200});
    auto& inner = prefab.AddComponent<ClickTarget>();
    w.MakeButton(prefab, "CardButton", {0, 0}, inner);
    // The template is switched off before copying, so the copy starts inactive too and is switched
    // on below.
    prefab.SetActive(false);
    SceneObject& copy = w.world.Instantiate(prefab, {0, 0, 0}, Quat(1, 0, 0, 0));
    copy.SetParent(&canvas, false);
    copy.SetActive(true);
    w.ui->Tap(*copy.FirstChild());
    // The copied call must point to the ClickTarget on the copy. If it kept the original
    // reference, inner.hits would be 1 instead.
    EXPECT_EQ(copy.GetComponent<ClickTarget>()->hits, 1);
    EXPECT_EQ(inner.hits, 0);
}

}  // namespace
}  // namespace rb::test
