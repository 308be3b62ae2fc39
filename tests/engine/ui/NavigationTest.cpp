#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace rb::test {
namespace {

// A 3 x 2 grid of buttons (reference units, y up): A B C on top, D E F below.
class NavigationTest : public ::testing::Test {
  protected:
    NavigationTest() : canvas(w.MakeCanvas()), target(w.MakeTarget()) {
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i)
            grid[i] = &w.MakeButton(canvas, names[i],
                                    {(i % 3 - 1) * 400.0f, i < 3 ? 150.0f : -150.0f}, target);
    }
    std::string Selected() const {
        SceneObject* s = w.ui->CurrentSelected();
        return s ? s->Name() : "none";
    }
    void Steps(std::initializer_list<NavAction> actions) {
        for (NavAction a : actions) w.ui->Navigate(a);
    }

    UiWorld w;
    SceneObject& canvas;
    ClickTarget& target;
    SceneObject* grid[6] = {};
};

TEST_F(NavigationTest, StepsMoveToTheNearestControlThatWayAndStopAtTheEdge) {
    using enum NavAction;
    struct Case {
        std::vector<NavAction> steps;
        const char* selected;
    };
    const Case cases[] = {
        {{Down}, "A"},  // the first step lands on the first control in reading order
        {{Down, Right}, "B"},
        {{Down, Right, Down}, "E"},
        {{Down, Right, Down, Left, Left}, "D"},
        {{Down, Left}, "A"},  // nothing further left: the selection stays
        {{Down, Next, Next, Next}, "D"},
        {{Down, Previous}, "F"},  // Shift+Tab wraps round to the last
    };
    for (const Case& c : cases) {
        w.ui->SetSelected(nullptr);
        for (NavAction a : c.steps) w.ui->Navigate(a);
        EXPECT_EQ(Selected(), c.selected) << "after " << c.steps.size() << " steps";
    }
}

TEST_F(NavigationTest, SubmitPressesTheSelectionAndTheRingShowsUntilAPointerPress) {
    Steps({NavAction::Down, NavAction::Submit});
    EXPECT_EQ(target.hits, 1);
    EXPECT_TRUE(w.ui->IsFocused(*grid[0]));
    w.ui->Tap(*grid[4]);
    EXPECT_EQ(Selected(), "E");
    EXPECT_FALSE(w.ui->IsFocused(*grid[4]));
}

TEST_F(NavigationTest, ACoveredControlIsSkippedAndBackPressesTheTopmostCancelButton) {
    // A dialog over the bottom row: its own button takes the focus, the row below does not.
    SceneObject& dialog = w.MakePanel(canvas, "Dialog", {0.5f, 0.5f}, {0, -150}, {1600, 400});
    ClickTarget& stay = w.world.CreateObject("Stay").AddComponent<ClickTarget>();
    SceneObject& no = w.MakeButton(dialog, "No", {0, 0}, stay);
    grid[0]->GetComponent<Button>()->cancel = true;
    no.GetComponent<Button>()->cancel = true;
    Steps({NavAction::Down, NavAction::Down, NavAction::Down});
    EXPECT_EQ(Selected(), "No");
    w.ui->Navigate(NavAction::Back);
    EXPECT_EQ(stay.hits, 1);
    EXPECT_EQ(target.hits, 0);
    EXPECT_FALSE(w.ui->WasBackUnhandled());
    dialog.SetActive(false);
    w.ui->Navigate(NavAction::Back);
    EXPECT_EQ(target.hits, 1);  // the screen's own back button
    grid[0]->GetComponent<Button>()->cancel = false;
    w.ui->Navigate(NavAction::Back);
    EXPECT_TRUE(w.ui->WasBackUnhandled());
}

TEST_F(NavigationTest, AClosedDialogGivesTheFocusBackToTheControlChosenBeforeIt) {
    // E opens a dialog over the whole grid; the first step lands on the dialog's button, and
    // once the dialog closes the next step goes back to E, by keys and by pointer alike.
    SceneObject& dialog = w.MakePanel(canvas, "Dialog", {0.5f, 0.5f}, {0, 0}, {1800, 800});
    ClickTarget& close = w.world.CreateObject("Close").AddComponent<ClickTarget>();
    SceneObject& x = w.MakeButton(dialog, "X", {0, 0}, close);
    struct Case {
        bool byPointer;
        NavAction after;
    };
    for (Case c : {Case{false, NavAction::Down}, Case{false, NavAction::Next},
                   Case{true, NavAction::Down}}) {
        w.ui->SetSelected(grid[4]);
        dialog.SetActive(true);
        if (c.byPointer)
            w.ui->Tap(x);
        else
            Steps({NavAction::Next});
        EXPECT_EQ(Selected(), "X");
        dialog.SetActive(false);
        w.ui->Navigate(c.after);
        EXPECT_EQ(Selected(), "E") << (c.byPointer ? "pointer" : "keys");
    }
    w.ui->SetSelected(nullptr);  // nothing chosen before: the first control in reading order
    w.ui->Navigate(NavAction::Down);
    EXPECT_EQ(Selected(), "A");
}

TEST_F(NavigationTest, KeysStartFromTheTopmostFirstFocusButtonWhenNothingIsSelected) {
    // E is the screen's main action; a dialog over the grid starts from its own marked button.
    grid[4]->GetComponent<Button>()->firstFocus = true;
    for (NavAction a : {NavAction::Down, NavAction::Next, NavAction::Left}) {
        w.ui->SetSelected(nullptr);
        w.ui->Navigate(a);
        EXPECT_EQ(Selected(), "E");
    }
    SceneObject& dialog = w.MakePanel(canvas, "Dialog", {0.5f, 0.5f}, {0, 0}, {1800, 800});
    ClickTarget& stay = w.world.CreateObject("Stay").AddComponent<ClickTarget>();
    w.MakeButton(dialog, "Yes", {-200, 0}, stay);
    w.MakeButton(dialog, "No", {200, 0}, stay).GetComponent<Button>()->firstFocus = true;
    w.ui->SetSelected(nullptr);
    w.ui->Navigate(NavAction::Down);
    EXPECT_EQ(Selected(), "No");
}

TEST_F(NavigationTest, LeftAndRightMoveASelectedSliderInSteps) {
    SceneObject& bar = w.MakeRect(canvas, "Volume", {0.5f, 0.5f}, {0, -400}, {600, 100});
    bar.AddComponent<Image>();
    Slider& slider = bar.AddComponent<Slider>();
    slider.interactable = true;
    slider.value = 0.5f;
    UiCall changed;
    changed.target.Reset(&target);
    changed.operation = "Hit";
    slider.onValueChanged.push_back(changed);
    w.ui->SetSelected(&bar);
    Steps({NavAction::Right, NavAction::Right});
    EXPECT_NEAR(slider.value, 0.7f, 1e-5);
    EXPECT_EQ(target.hits, 2);
    slider.value = 0.05f;
    Steps({NavAction::Left, NavAction::Left});
    EXPECT_EQ(slider.value, 0.0f);
    EXPECT_EQ(target.hits, 3);  // at the end it does not move, and nothing runs
    w.ui->Navigate(NavAction::Up);
    EXPECT_EQ(Selected(), "E");
}

}  // namespace
}  // namespace rb::test
