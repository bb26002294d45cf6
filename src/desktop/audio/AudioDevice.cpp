#include "desktop/audio/AudioDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "desktop/audio/OpenAl.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

void Quiet(const char*, int, const char*, int, const char*, ...) {}

/// Whether OpenAL would play through ALSA's "default", which cannot be opened. Asking OpenAL for it
/// then prints nine lines of errors of ALSA's and OpenAL's own, so ALSA is asked first, quietly.
bool AlsaHasNoDefault() {
  const char* chosen = alcGetString(nullptr, ALC_DEFAULT_ALL_DEVICES_SPECIFIER);
  // OpenAL Soft's name for that device; another backend, such as PulseAudio, answers for itself.
  if (!chosen || std::string_view(chosen) != "ALSA Default") return false;
  snd_lib_error_set_handler(Quiet);
  snd_pcm_t* pcm = nullptr;
  const bool opened = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0;
  if (opened) snd_pcm_close(pcm);
  snd_lib_error_set_handler(nullptr);
  return !opened;
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
  if (output == Output::SoundCard) {
    if (!AlsaHasNoDefault() && Adopt(alcOpenDevice(nullptr), {})) return;
    Log::Info("there is no sound card, so nothing will be heard");
  }
  if (!Adopt(alcLoopbackOpenDeviceSOFT(nullptr),
             {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT})) {
    throw std::runtime_error("OpenAL cannot be started; install the package libopenal1 again");
  }
  pump = std::jthread([this](const std::stop_token& stop) { Pump(stop); });
}

AudioDevice::~AudioDevice() {
  pump = {};
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

bool AudioDevice::Adopt(ALCdevice* opened, std::vector<int> attributes) {
  if (!opened) return false;
  attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_TRUE, 0});
  context = alcCreateContext(opened, attributes.data());
  if (!context) {
    alcCloseDevice(opened);
    return false;
  }
  device = opened;
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  return true;
}

void AudioDevice::Pump(const std::stop_token& stop) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kStep{5};
  // After a longer hold-up the lost time stays lost, as it would with a sound card.
  constexpr std::chrono::milliseconds kMostCatchUp{50};
  constexpr int kStepFrames = kSampleRate * kStep.count() / 1000;

  std::array<float, 2 * kStepFrames> mixed;
  for (auto due = Clock::now(); !stop.stop_requested();
       due = std::max(due + kStep, Clock::now() - kMostCatchUp)) {
    std::this_thread::sleep_until(due);
    const auto lock = Lock();
    alcRenderSamplesSOFT(device, mixed.data(), kStepFrames);
    if (isRecording) recording.insert(recording.end(), mixed.begin(), mixed.end());
  }
}

void AudioDevice::StartRecording() {
  const auto lock = Lock();
  recording.clear();
  isRecording = true;
}

double AudioDevice::RecordedSeconds() const {
  const auto lock = Lock();
  return static_cast<double>(recording.size()) / (2 * kSampleRate);
}

std::vector<float> AudioDevice::StopRecording() {
  const auto lock = Lock();
  isRecording = false;
  return std::exchange(recording, {});
}

}  // namespace tolm
