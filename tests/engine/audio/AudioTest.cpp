/*
 * Checks sound playback at three levels: what an AudioModule asks of its backend, the shipped
 * sound files themselves, and the real mixer backend on a dummy driver. The fixture uses a
 * NullAudioBackend, which makes no sound but records each play and keeps voices running for as
 * long as their clips last. Tests start sounds through AudioSource components or the module,
 * advance the world in frames, and then look at the backend's records. Log sinks count the lines
 * written when something cannot be played.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rb::test {
namespace {

// Built from the source directory given at compile time, so the tests find the sounds whatever
// folder they run in.
const std::string kSounds = std::string(ROLLBALL_SOURCE_DIR) + "/assets/sounds";

class NullAudioTest : public ::testing::Test {
  protected:
    NullAudioTest() {
        RegisterAudioComponents();
        auto b = std::make_unique<NullAudioBackend>();
        // Both raw pointers are taken before ownership moves on, the backend into the module and
        // the module into the World.
        backend = b.get();
        auto m = std::make_unique<AudioModule>(std::move(b));
        audio = m.get();
        world.AddModule(std::move(m));
    }
    AudioSource& Source(const std::string& clip, float volume = 1, bool loop = false) {
        auto& s = world.CreateObject("Sound").AddComponent<AudioSource>();
        s.clip = clip;
        s.volume = volume;
        s.loop = loop;
        return s;
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1.0 / 60);
    }

    World world;
    NullAudioBackend* backend = nullptr;
    AudioModule* audio = nullptr;
};

TEST_F(NullAudioTest, MusicStreamsItsTrackAndStandsStillWithTheGame) {
    // The loops are written by the build (tools/make_music.py) into its generated folder.
    audio->PlayMusic("menu");
    EXPECT_EQ(audio->MusicTrack(), "menu");
    EXPECT_NE(backend->Music().find("music/menu.wav"), std::string::npos);
    audio->SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.3f);
    audio->PlayMusic("no such track");  // refused with a line; the track playing goes on
    EXPECT_EQ(audio->MusicTrack(), "menu");
    struct Case {
        float timeScale;
        bool suspended;
        bool held;
    };
    // The last case repeats the first, to show that music goes on again after being held.
    for (Case c : {Case{1, false, false}, Case{0, false, true}, Case{1, true, true},
                   Case{1, false, false}}) {
        world.SetTimeScale(c.timeScale);
        if (c.suspended) world.Suspend(kSuspendFocus);
        Seconds(0.05);
        EXPECT_EQ(backend->MusicPaused(), c.held) << "time scale " << c.timeScale;
        // Runs for each case, suspended or not, so that one case's suspension does not reach the
        // next.
        world.Resume(kSuspendFocus);
    }
}

TEST_F(NullAudioTest, RecordsEveryPlayWithItsVolume) {
    AudioSource& coin = Source("coin", 0.8f);
    auto& start = Source("win", 0.5f, true);
    start.playOnStart = true;
    // This frame starts "win" through playOnStart, which is why it is recorded ahead of both
    // coins.
    world.Frame(1.0 / 60);
    coin.Play();
    coin.Play();  // one-shots overlap
    ASSERT_EQ(backend->Plays().size(), 3u);
    EXPECT_EQ(backend->Plays()[0].clip, "win");
    EXPECT_TRUE(backend->Plays()[0].loop);
    EXPECT_EQ(backend->Plays()[1].clip, "coin");
    EXPECT_FLOAT_EQ(backend->Plays()[1].volume, 0.8f);
    audio->SetMasterVolume(0.5f);
    audio->Play("click.wav", 0.5f);
    // The play's own 0.5 is multiplied by the master volume of 0.5. The name is accepted with its
    // extension here and without it elsewhere.
    EXPECT_FLOAT_EQ(backend->Plays().back().volume, 0.25f);
}

TEST_F(NullAudioTest, AMissingClipLogsOnceAndPlaysNothing) {
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
    AudioSource& s = Source("nope");
    s.Play();
    s.Play();
    Log::RemoveSink(sink);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_FALSE(s.IsPlaying());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nope"), std::string::npos);
}

TEST_F(NullAudioTest, OneShotsEndWithTheirClipLoopsGoOnPauseHolds) {
    AudioSource& coin = Source("coin");  // 0.45 s
    AudioSource& music = Source("bounce", 1, true);
    coin.Play();
    music.Play();
    Seconds(0.3);
    EXPECT_TRUE(coin.IsPlaying());
    audio->PauseAll();
    Seconds(1);
    EXPECT_TRUE(coin.IsPlaying());
    audio->ResumeAll();
    // With the 0.3 s before the pause this makes 0.6 s, past the coin's 0.45 s. The second spent
    // paused does not count, or the coin would have ended during it.
    Seconds(0.3);
    EXPECT_FALSE(coin.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    // Sounds run in real time: a paused game (time scale 0) does not hold them.
    coin.Play();
    world.SetTimeScale(0);
    Seconds(0.6);
    EXPECT_FALSE(coin.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(NullAudioTest, DisablingStopsALoopButLetsAOneShotRing) {
    AudioSource& coin = Source("coin");
    AudioSource& loop = Source("bounce", 1, true);
    coin.Play();
    loop.Play();
    coin.Object().SetActive(false);
    loop.Object().SetActive(false);
    // A one-shot ends by itself, whereas a loop left running would have nothing to stop it.
    EXPECT_TRUE(coin.IsPlaying());
    EXPECT_FALSE(loop.IsPlaying());
}

TEST(AudioModuleTest, AnUnreadableClipLogsOnceAndStaysSilent) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("rollball-audio-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "broken.wav") << "not a sound";
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend* null = backend.get();
    // The second argument makes the module look for clips in this folder.
    AudioModule audio(std::move(backend), dir.string());
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
    // Voice 0 means that nothing was started.
    EXPECT_EQ(audio.Play("broken"), 0u);
    EXPECT_EQ(audio.Play("broken"), 0u);
    Log::RemoveSink(sink);
    // Cleaned up before the checks, because a failing ASSERT leaves the test at once.
    fs::remove_all(dir);
    EXPECT_TRUE(null->Plays().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot read"), std::string::npos);
}

/** The shipped effects: all there, short, and with headroom so several can sound at once. */
TEST(SoundAssetsTest, ShortMonoAndMixedBelowFullScale) {
    for (const char* name : {"coin", "bounce", "death", "checkpoint", "win", "gameover", "click"}) {
        std::ifstream in(kSounds + "/" + name + ".wav", std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 44u) << name;
        // The fixed offsets hold only for a plain 44-byte WAV header without extra chunks, so this
        // must pass before samples are read from byte 44.
        ASSERT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0) << name;
        int16_t peak = 0;
        for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
            int16_t s;
            // Copied out because a char buffer may not be read directly as 16-bit values.
            std::memcpy(&s, &bytes[i], 2);
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        }
        EXPECT_GT(peak, 8000) << name;
        EXPECT_LT(peak, 20000) << name;  // about -6 dBFS
        EXPECT_LT(bytes.size(), 120000u) << name;
    }
}

// Sets an environment variable for the length of a scope and then puts the old value back. It
// keeps the name pointer without copying the text, so the name must outlive it, as a literal does.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

  private:
    const char* name_;
    std::string old_;
};

TEST(MixerAudioTest, DummyDriverPlaysSilently) {
    // Has to come before Create, since SDL reads the variable when its audio starts.
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::Create();
    // Create can also answer with the silent backend, so the cast shows that the mixer really
    // opened.
    ASSERT_NE(dynamic_cast<MixerAudioBackend*>(backend.get()), nullptr);
    AudioModule audio(std::move(backend));
    VoiceId voice = audio.Play("checkpoint", 0.7f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.PauseAll();
    EXPECT_TRUE(audio.IsPlaying(voice));  // paused, not ended
    audio.ResumeAll();
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // Left looping on purpose of the check, so the module is also torn down with a voice still
    // active.
    VoiceId loop = audio.Play("coin", 1, true);
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST(MixerAudioTest, NoDeviceIsOneLogLineAndSilence) {
    ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::Create();
    Log::RemoveSink(sink);
    // Failing to open a device gives a working silent backend, so callers need no null check for
    // this case.
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
    AudioModule audio(std::move(backend));
    // A real voice number comes back, so game code need not treat a machine without sound
    // differently.
    EXPECT_NE(audio.Play("coin"), 0u);  // the game carries on as if it played
}

}  // namespace
}  // namespace rb::test
