#pragma once

#include <AL/alc.h>

#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace tolm {

/// The process's one OpenAL device. Its listener never moves: sounds are placed around the head.
class AudioDevice {
 public:
  enum class Output {
    SoundCard,  ///< Without one, the same as `Loopback`.
    Loopback,   ///< Mixed in real time, for nobody but the recording.
  };

  static constexpr int kSampleRate = 48000;

  /// Throws when not even a loopback device can be opened.
  explicit AudioDevice(Output output);
  ~AudioDevice();

  bool IsLoopback() const { return pump.joinable(); }

  /// Hold this around calls to OpenAL, so that those which belong together are heard together.
  [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex); }

  /// Keeps what a loopback device mixes from now on.
  void StartRecording();
  double RecordedSeconds() const;
  /// Interleaved stereo at `kSampleRate`.
  std::vector<float> StopRecording();

 private:
  bool Adopt(ALCdevice* opened, std::vector<int> attributes);
  void Pump(const std::stop_token& stop);

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  mutable std::mutex mutex;
  bool isRecording = false;
  std::vector<float> recording;
  std::jthread pump;
};

}  // namespace tolm
