#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "player/legacy/console/ConcurrentEvent.h"

namespace tolm {

/// One decoded frame. The library fills it, so the order and widths of the fields are fixed.
struct PS4VideoData {
  void* chroma = nullptr;
  void* luma = nullptr;
  std::int32_t chromaWidth = 0;
  std::int32_t chromaHeight = 0;
  std::int32_t lumaWidth = 0;
  std::int32_t lumaHeight = 0;
  std::int32_t timeStamp = 0;

  void Init() { *this = {}; }
};

struct PS4TolmVideoState {
  std::int32_t state = 0;
};

/// In percent of the normal speed.
enum SceAvPlayerTrickSpeeds : std::int32_t {
  SCE_AVPLAYER_SPEED_NORMAL = 100,
  SCE_AVPLAYER_SPEED_FF_4X = 400,
  SCE_AVPLAYER_SPEED_FF_8X = 800,
  SCE_AVPLAYER_SPEED_FF_16X = 1600,
  SCE_AVPLAYER_SPEED_FF_MAX = 3200,
  SCE_AVPLAYER_SPEED_RW_8X = -800,
  SCE_AVPLAYER_SPEED_RW_16X = -1600,
  SCE_AVPLAYER_SPEED_RW_MAX = -3200,
};

/// The bridge to the console's player. Its library is loaded on first use, and a call throws when
/// the library or the entry point is missing. Times and state numbers are the library's own.
class PS4TolmVideo {
 public:
  using Bytes = std::span<const std::uint8_t>;

  static constexpr const char* SCE_AVPLAYER_PRX_PATH =
      "/app0/Media/StreamingAssets/BLQ_PRX/libSceAvPlayerORBIS.prx";

  using OnVideoLoadedDelegate = ConcurrentEvent<>;
  using OnPlayerReadyDelegate = ConcurrentEvent<>;
  using OnPlayerInitializedDelegate = ConcurrentEvent<>;
  using OnVideoEndDelegate = ConcurrentEvent<>;
  using OnVideoBufferingDelegate = ConcurrentEvent<>;
  using OnVideoStateDelegate = ConcurrentEvent<int>;
  using OnNetworkStatus = ConcurrentEvent<>;
  using OnNetworkError = ConcurrentEvent<>;
  using OnAvError = ConcurrentEvent<>;
  using OnGenericError = ConcurrentEvent<int>;
  using OnSystemEvent = ConcurrentEvent<int>;

  // Raised, once `InitCallbacks` has run, on whichever thread the library calls from.
  static inline OnVideoLoadedDelegate VideoLoaded;
  static inline OnPlayerReadyDelegate PlayerReady;
  static inline OnPlayerInitializedDelegate PlayerInitialized;
  static inline OnVideoEndDelegate VideoEnd;
  static inline OnVideoBufferingDelegate VideoBuffering;
  static inline OnVideoStateDelegate VideoState;
  static inline OnNetworkStatus NetworkStatus;
  static inline OnNetworkError NetworkError;
  static inline OnAvError AvError;
  static inline OnGenericError GenericError;
  static inline OnSystemEvent SystemEvent;

  static void Init(bool loadFromMem, bool http);
  static void InitCallbacks();

  static void SetVideo(const std::string& videoFile);
  static void Play();
  static void Start();
  static void Pause();
  static void Resume();
  static void Stop();
  static void Close();
  static int GetDuration();
  static int GetTime();
  static void JumpToTime(int time);
  /// One of `SceAvPlayerTrickSpeeds`.
  static void SetSpeed(int speed);
  static bool Update(PS4VideoData& result);
  static void UpdateMorpheus(float y);

  static bool ConnectionUp();
  static void initBandwidthTest();
  static int pollBandwidthTest();

  /// Both write the first `size` bytes, and throw when `data` has fewer.
  static void writeDownload0(const std::string& path, Bytes data, int size);
  static void writeTemp0(const std::string& path, Bytes data, int size);
  /// Only the first byte, because the library does not tell how many it has read.
  static std::optional<std::vector<std::uint8_t>> readDownload0(const std::string& path);

  static void SystemEventPoll();
  static void DisableVideoRecording();

  /// Makes a stereo clip of an encoded file. False, with no clip, when the library cannot.
  static bool DecodeMP3AudioFileAtPath(Bytes data, AudioClipPtr& clip);

  static bool HMDMounted();
  static bool HMDPresent() { return true; }

 private:
  // What the library calls, each raising its event. No exception unwinds into the library.
  static void _videoLoaded() noexcept;
  static void _playerReady() noexcept;
  static void _playerInitialized() noexcept;
  static void _videoEnd() noexcept;
  static void _videoBuffering() noexcept;
  static void _videoState(int state) noexcept;
  static void _networkStatus() noexcept;
  static void _networkError() noexcept;
  static void _avError() noexcept;
  static void _genericError(int e) noexcept;
  static void _systemEvent(int e) noexcept;
};

}  // namespace tolm
