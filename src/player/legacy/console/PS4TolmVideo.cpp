/*
 * Passes calls through to the console's player library and turns its callbacks into events.
 * Outward, the methods convert strings, spans and flags to the C types of the entry points.
 * Inward, the library calls the private static functions handed over by `InitCallbacks`, and each
 * goes through `Relay` to the handlers of one event. Those may run on a thread of the library, so
 * handlers have to guard what they share with other threads.
 */
#include "player/legacy/console/PS4TolmVideo.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/input/Headset.h"
#include "player/legacy/console/ConsoleLibrary.h"

namespace tolm {
namespace {

constexpr int kConnected = 3;

// Stands between the handlers and C code, which cannot take a C++ exception. A handler that throws
// is logged and ends this raise, so the handlers added after it are not called. Anything thrown
// that is not a `std::exception` ends the program, because of `noexcept`.
template <class... Args>
void Relay(const ConcurrentEvent<Args...>& event, Args... args) noexcept {
  try {
    event.Raise(args...);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("a handler of the console's player failed: {}", error.what()));
  }
}

void RequireBytes(PS4TolmVideo::Bytes data, int size) {
  // The sign needs its own test, because `std::cmp_greater` compares the true values and finds -1
  // no greater than any size.
  if (size < 0 || std::cmp_greater(size, data.size())) {
    throw std::invalid_argument(fmt::format("cannot write {} bytes out of {}", size, data.size()));
  }
}

}  // namespace

void PS4TolmVideo::Init(bool loadFromMem, bool http) {
  if (http) {
    ConsoleLibrary::InitHttp(loadFromMem, true, SCE_AVPLAYER_PRX_PATH);
  } else {
    ConsoleLibrary::Init(loadFromMem, SCE_AVPLAYER_PRX_PATH);
  }
}

void PS4TolmVideo::InitCallbacks() {
  // The library tells these apart by position alone. The compiler would not notice two of the same
  // signature being swapped, and only the sixth, tenth and eleventh take a number.
  ConsoleLibrary::SetupCallbacks(&_videoLoaded, &_playerReady, &_playerInitialized, &_videoEnd,
                                 &_videoBuffering, &_videoState, &_networkStatus, &_networkError,
                                 &_avError, &_genericError, &_systemEvent);
}

void PS4TolmVideo::_videoLoaded() noexcept { Relay(VideoLoaded); }
void PS4TolmVideo::_playerReady() noexcept { Relay(PlayerReady); }
void PS4TolmVideo::_playerInitialized() noexcept { Relay(PlayerInitialized); }
void PS4TolmVideo::_videoEnd() noexcept { Relay(VideoEnd); }
void PS4TolmVideo::_videoBuffering() noexcept { Relay(VideoBuffering); }
void PS4TolmVideo::_videoState(int state) noexcept { Relay(VideoState, state); }
void PS4TolmVideo::_networkStatus() noexcept { Relay(NetworkStatus); }
void PS4TolmVideo::_networkError() noexcept { Relay(NetworkError); }
void PS4TolmVideo::_avError() noexcept { Relay(AvError); }
void PS4TolmVideo::_genericError(int e) noexcept { Relay(GenericError, e); }
void PS4TolmVideo::_systemEvent(int e) noexcept { Relay(SystemEvent, e); }

void PS4TolmVideo::SetVideo(const std::string& videoFile) {
  ConsoleLibrary::SetVideo(videoFile.c_str());
}

void PS4TolmVideo::Play() { ConsoleLibrary::Play(); }
void PS4TolmVideo::Start() { ConsoleLibrary::Start(); }
void PS4TolmVideo::Pause() { ConsoleLibrary::Pause(); }
void PS4TolmVideo::Resume() { ConsoleLibrary::Resume(); }
void PS4TolmVideo::Stop() { ConsoleLibrary::Stop(); }
void PS4TolmVideo::Close() { ConsoleLibrary::Close(); }
int PS4TolmVideo::GetDuration() { return ConsoleLibrary::GetDuration(); }
int PS4TolmVideo::GetTime() { return ConsoleLibrary::GetTime(); }
void PS4TolmVideo::JumpToTime(int time) { ConsoleLibrary::JumpTo(time); }
void PS4TolmVideo::SetSpeed(int speed) { ConsoleLibrary::SetSpeed(speed); }
bool PS4TolmVideo::Update(PS4VideoData& result) { return ConsoleLibrary::Update(&result) != 0; }
void PS4TolmVideo::UpdateMorpheus(float y) { ConsoleLibrary::UpdateMorpheus(y); }

bool PS4TolmVideo::ConnectionUp() { return ConsoleLibrary::ConnectionState() == kConnected; }
void PS4TolmVideo::initBandwidthTest() { ConsoleLibrary::InitBandwidthTest(); }
int PS4TolmVideo::pollBandwidthTest() { return ConsoleLibrary::PollBandwidthTest(); }

void PS4TolmVideo::writeDownload0(const std::string& path, Bytes data, int size) {
  RequireBytes(data, size);
  ConsoleLibrary::WriteBytesDownload0(path.c_str(), data.data(), size);
}

void PS4TolmVideo::writeTemp0(const std::string& path, Bytes data, int size) {
  RequireBytes(data, size);
  ConsoleLibrary::WriteBytesTemp0(path.c_str(), data.data(), size);
}

std::optional<std::vector<std::uint8_t>> PS4TolmVideo::readDownload0(const std::string& path) {
  std::uint8_t* buffer = ConsoleLibrary::ReadBytesDownload0(path.c_str());
  if (!buffer) return std::nullopt;
  // Copied out before the buffer is freed. The buffer comes from the library and has to be
  // released here, or each read would leak it.
  const std::uint8_t first = *buffer;
  std::free(buffer);
  return std::vector{first};
}

void PS4TolmVideo::SystemEventPoll() { ConsoleLibrary::SystemEventPoll(); }
void PS4TolmVideo::DisableVideoRecording() { ConsoleLibrary::DisableVideoRecording(); }

bool PS4TolmVideo::DecodeMP3AudioFileAtPath(Bytes data, AudioClipPtr& clip) {
  constexpr std::size_t kChannels = 2;
  Log::Info("Starting audio decode");
  // Cleared first, so that a caller's earlier clip does not survive a failed decode.
  clip = nullptr;
  // The entry point takes the length as 32 bits, and a longer input would be cut to a wrong or
  // negative one.
  if (!std::in_range<std::int32_t>(data.size())) return false;

  std::int32_t frames = 0;
  std::int32_t sampleRate = 0;
  std::int32_t error = 0;
  // The samples stay the library's.
  const float* samples = ConsoleLibrary::DecodeM4aAudio(
      data.data(), static_cast<std::int32_t>(data.size()), &frames, &sampleRate, &error);
  Log::Info(fmt::format("INTPTR FOR DOUBLE ARRAY : {}", reinterpret_cast<std::intptr_t>(samples)));
  Log::Info(fmt::format("AUDIO SAMPLE RATE : {}", sampleRate));
  Log::Info(fmt::format("AUDIO SAMPLE LENGTH : {}", frames));
  if (error < 0) Log::Info("FAILLLL BOATT  TOOOTOTTT");
  if (error < 0 || !samples || frames <= 0 || sampleRate <= 0) return false;

  Log::Info("Making audio clip");
  clip = std::make_shared<AudioClip>(
      AudioClip{.name = "Clip", .channels = kChannels, .sampleRate = sampleRate});
  // A frame holds one sample for each channel, so 1000 frames copy 2000 floats. The checks above
  // keep a negative count from becoming a huge unsigned one here.
  clip->samples.assign(samples, samples + frames * kChannels);
  Log::Info(fmt::format("SAMPLE COUNT IS : {}", clip->FrameCount()));
  Log::Info("I AM A GOLDEN GOD!!!!");
  return true;
}

bool PS4TolmVideo::HMDMounted() { return Headset::isPresent; }

}  // namespace tolm
