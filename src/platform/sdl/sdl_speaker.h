// The square-wave speaker of the SDL backend: the audio device is opened at the first tone, paused
// while silent, and closed with SDL's audio (and its threads) after a while of silence.
#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>

namespace zr {

class SdlSpeaker {
 public:
  // `closeAfterMs`: how long a silence lasts before the device is closed (a melody's pauses keep
  // it open).
  explicit SdlSpeaker(uint32_t closeAfterMs = kCloseAfterMs) : closeAfterMs_(closeAfterMs) {}
  ~SdlSpeaker();  // before SDL_Quit
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // A tone of `hertz` from now on (0 = silence). Opens the device if it is closed; without a sound
  // server or card, or when the device cannot be opened, the speaker stays silent for the rest of
  // the session.
  void Tone(int hertz);
  // Whether the speaker holds an open device now (a tone sounds, or the silence is still short);
  // one being closed no longer counts.
  bool DeviceOpen();
  static constexpr uint32_t kCloseAfterMs = 2000;

 private:
  bool OpenDevice();   // with mutex_ held
  void CloseDevice();  // once the closer has ended
  static int SDLCALL CloserMain(void* self);
  static void SDLCALL AudioCallback(void* self, Uint8* stream, int len);

  const uint32_t closeAfterMs_;
  bool failed_ = false;           // no sound here: silent from then on
  SDL_AudioDeviceID device_ = 0;  // 0 = closed
  int rate_ = 44100;              // samples a second of the open device
  double phase_ = 0;              // square wave phase, 0..1 (audio thread)
  std::atomic<int> hertz_{0};     // 0 = silence
  SDL_mutex* mutex_ = nullptr;    // guards the device and what follows
  SDL_cond* wake_ = nullptr;      // the closer has something to look at
  SDL_Thread* closer_ = nullptr;  // closes the device after a silence; waits otherwise
  bool quit_ = false;             // the closer ends
  uint64_t silentSinceMs_ = 0;    // when the last tone stopped (ticks)
  bool closePending_ = false;     // a silence started with the device open
};

}  // namespace zr
