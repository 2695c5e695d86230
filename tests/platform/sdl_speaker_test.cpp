// The SDL speaker: no audio before the first tone, the square wave it plays (SDL's disk driver
// writes the samples to a file at real-time pace), and SDL's audio closed after a silence.
#include "platform/sdl/sdl_speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Names of the process's threads now.
std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

bool AnAudioThreadRuns() {
  for (const std::string& name : ThreadNames())
    if (name.rfind("SDLAudio", 0) == 0) return true;
  return false;
}

// A new thread takes its name once it runs, and a closed one is gone once joined: wait a little.
bool AudioThreadSettles(bool running) {
  for (int i = 0; i < 400 && AnAudioThreadRuns() != running; ++i) SDL_Delay(5);
  return AnAudioThreadRuns() == running;
}

TEST(SdlSpeaker, TheWindowOpensWithoutAudioAndTheFirstToneOpensIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlOptions options;
  options.scale = 1;
  std::string error;
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options, error);
  ASSERT_TRUE(backend) << error;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  EXPECT_FALSE(AnAudioThreadRuns());
  backend->Tone(0);  // silence asked for before any tone opens nothing
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  backend->Tone(440);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  EXPECT_TRUE(AudioThreadSettles(true));
  backend->Tone(0);
  backend.reset();
  EXPECT_FALSE(AnAudioThreadRuns());
}

// A silence longer than the closing delay closes the device and SDL's audio with its thread; a
// short pause or a long tone keeps it; silence asked for again and again does not put the closing
// off; the next tone opens it again.
TEST(SdlSpeaker, ASilenceClosesTheDeviceAndAToneOpensItAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlSpeaker speaker(150);
    speaker.Tone(880);
    ASSERT_TRUE(speaker.DeviceOpen());
    speaker.Tone(0);
    SDL_Delay(50);
    speaker.Tone(660);
    SDL_Delay(300);
    EXPECT_TRUE(speaker.DeviceOpen());
    for (int i = 0; i < 12; ++i) {
      speaker.Tone(0);
      SDL_Delay(50);
    }
    EXPECT_FALSE(speaker.DeviceOpen());
    EXPECT_TRUE(AudioThreadSettles(false));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    speaker.Tone(440);
    EXPECT_TRUE(speaker.DeviceOpen());
    EXPECT_TRUE(AudioThreadSettles(true));
  }
  EXPECT_FALSE(AnAudioThreadRuns());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

// A 1000 Hz tone of 300 ms, then silence: the samples hold a square wave of 1000 Hz (two sign
// changes a period) lasting 300 ms, within the device's buffers.
TEST(SdlSpeaker, ATonePlaysASquareWaveOfItsFrequencyForItsTime) {
  const fs::path file = fs::temp_directory_path() / ("zr-speaker-" + std::to_string(getpid()));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    SdlSpeaker speaker;
    speaker.Tone(1000);
    SDL_Delay(300);
    speaker.Tone(0);
    SDL_Delay(200);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(file);
  ASSERT_GE(bytes.size(), 2U);
  const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
  const std::size_t n = bytes.size() / 2;
  std::size_t sounding = 0, changes = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (samples[i] != 0) ++sounding;
    if (i > 0 && samples[i] != 0 && samples[i - 1] != 0 && (samples[i] > 0) != (samples[i - 1] > 0))
      ++changes;
  }
  // 44100 samples a second; a buffer of 512 samples is 11.6 ms.
  const double seconds = static_cast<double>(sounding) / 44100;
  EXPECT_NEAR(seconds, 0.300, 0.060);
  EXPECT_NEAR(static_cast<double>(changes) / seconds, 2000.0, 40.0);
  EXPECT_EQ(samples[n - 1], 0) << "silence at the end";
}

}  // namespace
}  // namespace zr
