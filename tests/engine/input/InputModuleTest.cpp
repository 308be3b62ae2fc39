/*
 * Drives an InputModule through whole world frames and checks the state it shows afterwards. Tests
 * on the fixture inject keys, pointers, focus or stick values and then call Frame, because an
 * injected key is not seen before the next frame. A null audio backend lets the focus test see
 * that sound pauses together with the world. The last test pushes SDL events instead and lets the
 * module read them from SDL's queue.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"

namespace rb::test {
namespace {

class InputTest : public ::testing::Test {
  protected:
    InputTest() {
        auto module = std::make_unique<InputModule>(false);
        // The raw pointers are taken before the moves, since a moved unique_ptr is empty and the
        // world owns the modules from then on.
        input = module.get();
        world.AddModule(std::move(module));
        auto backend = std::make_unique<NullAudioBackend>();
        audioBackend = backend.get();
        world.AddModule(std::make_unique<AudioModule>(std::move(backend)));
    }
    void Frame() { world.Frame(1.0 / 60); }

    World world;
    InputModule* input = nullptr;
    NullAudioBackend* audioBackend = nullptr;
};

TEST_F(InputTest, KeysAreHeldFromTheFrameTheyGoDownUntilTheyComeUp) {
    input->InjectKey("W", true);
    EXPECT_FALSE(input->IsKeyHeld("w"));  // injected input lands at the next frame
    Frame();
    EXPECT_TRUE(input->IsKeyHeld("w"));
    EXPECT_TRUE(input->WasKeyPressed("w"));
    // Without a new event the key stays held, but pressed is true only in the frame of the press
    // itself.
    Frame();
    EXPECT_TRUE(input->IsKeyHeld("w"));
    EXPECT_FALSE(input->WasKeyPressed("w"));
    input->InjectKey("w", false);
    Frame();
    EXPECT_FALSE(input->IsKeyHeld("w"));
    // A tap shorter than a frame still counts as held for that frame.
    input->InjectKey("space", true);
    input->InjectKey("space", false);
    Frame();
    EXPECT_TRUE(input->IsKeyHeld("space"));
    Frame();
    EXPECT_FALSE(input->IsKeyHeld("space"));
}

TEST_F(InputTest, KeyNamesAreNormalised) {
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries after it convert to that type.
    for (auto [given, name] : {std::pair{"ArrowUp", "up"},
                               {"Up Arrow", "up"},
                               {"LEFT", "left"},
                               {"Esc", "escape"},
                               {"d", "d"},
                               {"Left Shift", "left shift"}})
        EXPECT_EQ(InputModule::KeyName(given), name) << given;
    // Injecting and asking use different spellings on purpose: both must come down to the same
    // key.
    input->InjectKey("RightArrow", true);
    Frame();
    EXPECT_TRUE(input->IsKeyHeld("Right"));
}

TEST_F(InputTest, PointerEventsLastOneFrameInOrder) {
    input->InjectPointerDown(2, {10, 20});
    input->InjectPointerMove(2, {15, 25});
    Frame();
    ASSERT_EQ(input->PointerEvents().size(), 2u);
    EXPECT_EQ(input->PointerEvents()[0].kind, PointerInput::Kind::Down);
    EXPECT_EQ(input->PointerEvents()[1].position, Vec2(15, 25));
    EXPECT_FALSE(input->MousePosition());  // a touch is not the mouse
    Frame();
    EXPECT_TRUE(input->PointerEvents().empty());
    // The move with id 0 sets the mouse position, which the events with id 2 left unset.
    input->InjectPointerMove(0, {300, 200});
    Frame();
    EXPECT_EQ(input->MousePosition(), Vec2(300, 200));
}

TEST_F(InputTest, FocusLossStandsTheWorldStillPausesSoundAndReleasesEverything) {
    input->InjectKey("a", true);
    input->InjectPointerDown(1, {50, 50});
    Frame();
    uint64_t frames = world.GetTime().frameCount;
    // No key-up or pointer-up is injected. Losing focus alone has to release the key and end
    // pointer 1 with an Up event, all in the same frame.
    input->InjectFocus(false);
    Frame();
    EXPECT_TRUE(world.IsSuspended());
    EXPECT_TRUE(audioBackend->IsPaused());
    EXPECT_FALSE(input->IsKeyHeld("a"));
    ASSERT_EQ(input->PointerEvents().size(), 1u);
    EXPECT_EQ(input->PointerEvents()[0].kind, PointerInput::Kind::Up);
    Frame();
    EXPECT_EQ(world.GetTime().frameCount, frames);  // no game frames while away
    // The frame that brings the focus back already counts as a game frame, while the one that took
    // it away did not.
    input->InjectFocus(true);
    Frame();
    EXPECT_FALSE(world.IsSuspended());
    EXPECT_FALSE(audioBackend->IsPaused());
    EXPECT_EQ(world.GetTime().frameCount, frames + 1);
}

TEST_F(InputTest, SteeringReadsKeysBeforeTheStick) {
    input->InjectLeftStick({0, -1});
    Frame();
    EXPECT_EQ(input->SteeringAxes(), Vec2(0, -1));
    // The stick still points at (0, -1). A held key replaces it whole instead of adding to it, so
    // the result is (-1, 0) and not (-1, -1).
    input->InjectKey("a", true);
    Frame();
    EXPECT_EQ(input->SteeringAxes(), Vec2(-1, 0));
}

/** The SDL event pump, with only SDL's event subsystem (no window, no display). */
TEST(InputSdlTest, PumpTurnsSdlEventsIntoState) {
    World world;
    auto module = std::make_unique<InputModule>(true);
    InputModule* input = module.get();
    world.AddModule(std::move(module));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_UP;
    SDL_PushEvent(&key);
    // Zero-initialising leaves the button's which at 0, which is not SDL_TOUCH_MOUSEID, so this
    // click counts and its marked copy below does not.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 40;
    click.button.y = 30;
    SDL_PushEvent(&click);
    SDL_Event synthetic = click;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // the mouse copy of a touch is ignored
    SDL_PushEvent(&synthetic);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(input->IsKeyHeld("up"));
    ASSERT_EQ(input->PointerEvents().size(), 1u);
    EXPECT_EQ(input->PointerEvents()[0].position, Vec2(40, 30));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(world.IsSuspended());
    // SDL_PushEvent copies the event into the queue, so the same variable can be changed and
    // pushed again.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Focus gain and quit arrive in the same frame, and both must take effect.
    world.Frame(1.0 / 60);
    EXPECT_FALSE(world.IsSuspended());
    EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
}  // namespace rb::test
