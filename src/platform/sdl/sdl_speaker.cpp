// The SDL speaker: a square wave from SDL's audio, open only while tones come.
#include "platform/sdl/sdl_speaker.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace zr {

namespace {

// Whether a sound server or card can be there at all; without one, opening audio only prints
// library noise before it fails.
bool SoundCanWork() {
  if (std::getenv("SDL_AUDIODRIVER")) return true;
  struct stat st {};
  if (stat("/dev/snd", &st) == 0) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    std::string dir = runtime;
    if (stat((dir + "/pulse/native").c_str(), &st) == 0) return true;
    if (stat((dir + "/pipewire-0").c_str(), &st) == 0) return true;
  }
  return false;
}

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  if (!mutex_) return;
  SDL_LockMutex(mutex_);
  quit_ = true;
  SDL_CondSignal(wake_);
  SDL_UnlockMutex(mutex_);
  if (closer_) SDL_WaitThread(closer_, nullptr);
  CloseDevice();
  SDL_DestroyCond(wake_);
  SDL_DestroyMutex(mutex_);
}

void SdlSpeaker::Tone(int hertz) {
  if (hertz <= 0 || hertz >= 20000) hertz = 0;
  if (failed_ || (hertz == 0 && !mutex_)) return;  // silent, or nothing ever sounded
  if (!mutex_) {
    if (!SoundCanWork()) {
      failed_ = true;
      return;
    }
    mutex_ = SDL_CreateMutex();
    wake_ = SDL_CreateCond();
    if (!mutex_ || !wake_) {
      failed_ = true;
      return;
    }
  }
  SDL_LockMutex(mutex_);
  if (hertz > 0) {
    closePending_ = false;
    if (device_ || OpenDevice()) {
      hertz_.store(hertz);
      SDL_PauseAudioDevice(device_, 0);
    } else {
      failed_ = true;
    }
  } else if (device_) {
    hertz_.store(0);
    // SDL's audio thread goes on waking while paused: a silence that lasts closes the device.
    SDL_PauseAudioDevice(device_, 1);
    if (!closePending_) {
      closePending_ = true;
      silentSinceMs_ = SDL_GetTicks64();
      if (!closer_) closer_ = SDL_CreateThread(&SdlSpeaker::CloserMain, "speaker", this);
      SDL_CondSignal(wake_);
    }
  }
  SDL_UnlockMutex(mutex_);
}

bool SdlSpeaker::DeviceOpen() {
  if (!mutex_) return false;
  SDL_LockMutex(mutex_);
  const bool open = device_ != 0;
  SDL_UnlockMutex(mutex_);
  return open;
}

bool SdlSpeaker::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlSpeaker::AudioCallback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq > 0 ? have.freq : 44100;
  return true;
}

void SdlSpeaker::CloseDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  // The audio subsystem goes too: some drivers keep a thread of their own while it is up.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SDLCALL SdlSpeaker::CloserMain(void* self) {
  auto* s = static_cast<SdlSpeaker*>(self);
  SDL_LockMutex(s->mutex_);
  while (!s->quit_) {
    if (!s->closePending_) {
      SDL_CondWait(s->wake_, s->mutex_);  // no timeout: asleep until the next silence
      continue;
    }
    const uint64_t due = s->silentSinceMs_ + s->closeAfterMs_;
    const uint64_t now = SDL_GetTicks64();
    if (now < due) {
      SDL_CondWaitTimeout(s->wake_, s->mutex_, static_cast<Uint32>(due - now));
      continue;
    }
    s->closePending_ = false;
    // Some drivers take seconds to close (the stream drains): a tone meanwhile opens a device of
    // its own rather than wait. SDL's audio stays up until both are closed (it counts its users).
    const SDL_AudioDeviceID closing = s->device_;
    s->device_ = 0;
    SDL_UnlockMutex(s->mutex_);
    SDL_CloseAudioDevice(closing);
    SDL_LockMutex(s->mutex_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SDL_UnlockMutex(s->mutex_);
  return 0;
}

void SDLCALL SdlSpeaker::AudioCallback(void* self, Uint8* stream, int len) {
  auto* s = static_cast<SdlSpeaker*>(self);
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int n = len / 2;
  const int hertz = s->hertz_.load();
  for (int i = 0; i < n; ++i) {
    if (hertz <= 0) {
      samples[i] = 0;
      continue;
    }
    s->phase_ += static_cast<double>(hertz) / s->rate_;
    if (s->phase_ >= 1.0) s->phase_ -= 1.0;
    samples[i] = s->phase_ < 0.5 ? 5000 : -5000;
  }
}

}  // namespace zr
