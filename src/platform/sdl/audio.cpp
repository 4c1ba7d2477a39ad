// audio.cpp -- the PC speaker on the host's audio device; without a device the game runs silent.
//
// An open device wakes its thread for every buffer, about a hundred times a second, even while
// paused; that would be nearly all the game costs while it waits for the player. So the device
// is closed after a second of silence and opened again at the next switch; it is first opened at
// the game's first switch too, so that asking the sound server never holds up the first picture.
// Opening takes well under the delay with which switches are placed, so the first tone keeps its
// place and length.
#include <SDL.h>

#include <array>
#include <chrono>

#include "platform/backend.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/hostsystem.h"
#include "platform/sdl/probe.h"
#include "platform/sdl/speakersynth.h"
#include "platform/sdl/speakertiming.h"
#include "platform/sdl/windowstate.h"
#include "platform/settings/settings.h"

namespace {

struct SpeakerSwitch {
  uint64_t time;       // steady clock in ns when the game switched
  uint16_t frequency;  // 0 off
  bool placed;         // sample is valid
  uint64_t sample;     // where it takes effect
};

// Shared with the audio thread; the main thread touches it only under SDL_LockAudioDevice.
struct SpeakerQueue {
  std::array<SpeakerSwitch, 64> switches{};  // a ring of pending switches
  int first = 0;                             // oldest pending
  int count = 0;                             // pending ones
  SpeakerVoice voice;                        // the audio thread's synthesiser
  SpeakerTiming timing;                      // placement of the switches
  uint64_t samplesRendered = 0;              // the device's sample clock
};

// The device sleeps once the speaker has been silent this long after its last switch was heard.
constexpr uint64_t NapAfterNanoseconds = 1'000'000'000;

SDL_AudioDeviceID device = 0;
SpeakerQueue queue;
bool audioOpen = false;       // the audio subsystem is on; device is 0 while it sleeps
bool audioTried = false;      // opened once for this window, or found missing: not asked again
uint64_t lastSwitchTime = 0;  // steady clock in ns of the last switch (or of the opening)
bool lastSwitchOn = false;    // the speaker was left switched on

uint64_t nowNanoseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

void renderAudio(void*, Uint8* stream, int length) {
  float* out = reinterpret_cast<float*>(stream);
  const int total = length / static_cast<int>(sizeof(float));
  const uint64_t start = queue.samplesRendered;
  const uint64_t now = nowNanoseconds();
  int done = 0;
  while (done < total) {
    int until = total;
    if (queue.count > 0) {
      SpeakerSwitch& s = queue.switches[queue.first];
      if (!s.placed) {
        s.sample = placeSwitch(queue.timing, s.time, now, start, queue.voice.sampleRate);
        s.placed = true;
      }
      if (s.sample <= start + done) {
        speakerSwitch(queue.voice, s.frequency);
        queue.first = (queue.first + 1) % static_cast<int>(queue.switches.size());
        --queue.count;
        continue;
      }
      if (s.sample < start + total) until = static_cast<int>(s.sample - start);
    }
    speakerRender(queue.voice, out + done, until - done);
    done = until;
  }
  queue.samplesRendered += static_cast<uint64_t>(total);
  if (sdlProbe.audioRendered != nullptr) sdlProbe.audioRendered(out, total, start, now);
}

bool openDevice() {
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = renderAudio;
  SDL_AudioSpec have{};
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) return false;
  queue.voice.sampleRate = have.freq;
  // The device starts paused: the audio thread does not run yet.
  speakerSetSound(queue.voice, speakerIsSoft() ? SpeakerModel::Soft : SpeakerModel::Original, speakerVolume());
  SDL_PauseAudioDevice(device, 0);
  return true;
}

// A sleeping device wakes with a silent voice; the first switch is placed from the wall clock.
void wakeDevice() {
  if (device != 0 || !audioOpen) return;
  queue.count = 0;
  queue.timing.chained = false;
  openDevice();
}

void pushSwitch(uint16_t frequency) {
  // Muted while playing: a tone still sounding is switched off, no new one starts.
  if (settings.mute && (device == 0 || frequency != 0)) return;
  if (!audioTried && sdlWindow.window != nullptr) openAudio();
  wakeDevice();
  if (device == 0) return;
  lastSwitchTime = nowNanoseconds();
  lastSwitchOn = frequency != 0;
  SDL_LockAudioDevice(device);
  if (queue.count == static_cast<int>(queue.switches.size())) {
    // A full ring means the audio thread stalled; the oldest switch is stale by now.
    queue.first = (queue.first + 1) % static_cast<int>(queue.switches.size());
    --queue.count;
  }
  int slot = (queue.first + queue.count) % static_cast<int>(queue.switches.size());
  queue.switches[slot] = {lastSwitchTime, frequency, false, 0};
  ++queue.count;
  SDL_UnlockAudioDevice(device);
}

}  // namespace

void openAudio() {
  if (audioTried || settings.mute) return;
  audioTried = true;
  chooseAudioDriver();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  queue = SpeakerQueue{};
  if (!openDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioOpen = true;
  lastSwitchTime = nowNanoseconds();
  lastSwitchOn = false;
}

void closeAudio() {
  audioTried = false;
  if (!audioOpen) return;
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
  audioOpen = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int audioNapDue() {
  if (device == 0 || lastSwitchOn) return -1;
  const uint64_t due = lastSwitchTime + SpeakerDelayNanoseconds + NapAfterNanoseconds;
  const uint64_t now = nowNanoseconds();
  if (now >= due) return 0;
  return static_cast<int>((due - now + 999'999) / 1'000'000);
}

void napAudioIfDue() {
  if (audioNapDue() != 0) return;
  SDL_LockAudioDevice(device);
  const bool silent = queue.count == 0 && !queue.voice.on && queue.voice.envelope == 0;
  SDL_UnlockAudioDevice(device);
  if (!silent) {
    // The audio thread is behind: ask again a second later.
    lastSwitchTime = nowNanoseconds();
    return;
  }
  SDL_CloseAudioDevice(device);
  device = 0;
}

void backendSpeakerOn(uint16_t frequency) {
  // Frequency 0 would divide the timer by zero; the speaker then stays as it was.
  if (frequency != 0) pushSwitch(frequency);
}

void backendSpeakerOff() { pushSwitch(0); }

void backendSoundChanged() {
  if (settings.mute) pushSwitch(0);
  if (device == 0) return;
  SDL_LockAudioDevice(device);
  speakerSetSound(queue.voice, speakerIsSoft() ? SpeakerModel::Soft : SpeakerModel::Original, speakerVolume());
  SDL_UnlockAudioDevice(device);
}
