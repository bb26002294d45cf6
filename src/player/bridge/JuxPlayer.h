#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/OrderedMap.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Messages.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/host/MediaPlayer.h"

namespace tolm {

class AutoQueueController;
class SimpleTimelineRunner;

/// The bridge to the host's media player: it works the player, hears its messages, shows its frames
/// as the sky and tells it where the head points. Before the player exists, and once it has been
/// released, every control does nothing and every query answers 0.
///
/// Its code is in four files: control, messages, the work of each frame, and what it tells
/// analytics.
class JuxPlayer : public Component, public MessageReceiver {
 public:
  enum class PLAYER { LOCAL, STREAMING };
  enum class AUDIO { STEREO, BINAURAL, AMBISONIC, EXTERNAL };
  enum class FORMAT { STEREO_TOP_BOTTOM, STEREO_LEFT_RIGHT, MONO };
  enum class VIDEO_PLAYER_STATE {
    STATE_PREPARED = 0,
    STATE_PLAYBACK_STARTED = 2,
    STATE_PLAYBACK_PAUSED = 3,
    STATE_PLAYBACK_RESUMED = 4,
    STATE_PLAYBACK_ERROR = 5,
    STATE_PLAYBACK_COMPLETE = 6,
    STATE_PLAYBACK_STOPPED = 7,
    STATE_BUFFER_STARTED = 8,
    STATE_PREPARING = 10,
    STATE_PLAYBACK_IDLE = 11,
  };
  using MediaSurfaceEventType = MediaSurface::EventType;
  /// Moves the numbers of the surface's events; nothing does.
  static void SetEventBase(int value);

  // Scene values; the first two may be empty.
  Ref<SimpleTimelineRunner> timelineDirector;
  Ref<AutoQueueController> autoQueue;
  TexturePtr black;
  MaterialPtr StereoOverUnderSkybox;
  MaterialPtr StereoSideBySideSkybox;
  MaterialPtr MonoSkybox;

  // Before `Init`.
  void SetPlayerType(PLAYER type) { PlayerType = type; }
  void SetVideo(FORMAT format, std::string path);
  void SetAudio(AUDIO type, std::vector<std::string> paths, int sampleRate);
  /// The film starts a frame later.
  void Init();

  PLAYER GetPlayerType() const { return PlayerType; }
  FORMAT GetVideoFormat() const { return VideoFormat; }
  /// A text that it does not know means top and bottom.
  static FORMAT GetVideoFormatFromString(const std::string& layoutText);
  static AUDIO GetAudioTypeFromContent(const std::string& video,
                                       const std::vector<std::string>& audioPaths,
                                       const std::string& embeddedType);

  /// While the player buffers, this waits until it is ready.
  void Play();
  void Pause();
  void SeekTo(int seconds, bool logSeekEvent);
  void Restart();
  void SetLooping(bool looping) const;
  void Stop() const;
  void Release();

  bool isPlaying() const { return JuxPlayer_JO && JuxPlayer_JO->isPlaying(); }
  /// Both in milliseconds.
  float GetCurrentPosition() const;
  float GetVideoDuration() const;

  bool OnMessage(const std::string& method, const std::string& text) override;
  void onVideoSizeChanged(int width, int height, int bitrate);

  // Reports of the film to analytics, with positions in milliseconds.
  void ReportExit() const;
  void ReportOfferEvent(const std::string& name, int offeredId) const;
  void ReportOfferCanceled(int offeredId) const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  Routine SetUp();
  /// Makes the media player and gives it the surface and the film. On the phone this crossed into
  /// Java through the native interface, whence the name.
  void initJNIPlayer();
  void SetPaused(bool paused);

  void onPlayerStateChangedMessage(const std::string& text);
  void onPlayerVideoSizeChangedMessage(const std::string& text);
  void onPlayerError(const std::string& text);
  void OnPrepared(bool playWhenReady, bool wasBuffering);

  void UpdateTexture();
  void UpdateAudioAngle();
  void UpdateTimeline();
  static void IssuePluginEvent(MediaSurfaceEventType event);
  static void SetOnSky(std::string_view property, float value);

  /// Fixes the properties that go with every later report.
  void InitAnalyticsProperties();
  void ReportStart() const;
  void ReportStartFailed(const std::string& message) const;
  /// At most one a second.
  void ReportPlay();
  void ReportPause() const;
  void ReportSeek(int target) const;
  void ReportReplay() const;
  /// Every five seconds, reports a tenth of the film that has been newly reached.
  void CheckProgress();
  void ReportFinish() const;
  void ReportError(const std::string& text) const;
  // For streamed films only.
  void ReportBufferStart() const;
  void ReportBufferEnd() const;
  /// The frames' size and bitrate as they are now.
  void ReportStreamUpdate() const;
  static void PopulateEventValuesWithAutoQueue(TextMap& values, int previousId, int nextId);
  TextMap OfferValues(int offeredId) const;
  int Timecode() const;
  bool IsStreaming() const;

  static inline int eventBase = 0;  ///< Added to the number of each event for the surface.
  /// The media player: on the phone a Java object (hence `_JO`), here the desktop's decoder.
  std::unique_ptr<MediaPlayer> JuxPlayer_JO;
  std::string VideoPath;
  std::vector<std::string> AudioPaths;
  int AudioSampleRate = 44100;
  AUDIO AudioType = AUDIO::STEREO;
  PLAYER PlayerType = PLAYER::LOCAL;
  FORMAT VideoFormat = FORMAT::STEREO_TOP_BOTTOM;

  VIDEO_PLAYER_STATE state = VIDEO_PLAYER_STATE::STATE_PLAYBACK_STOPPED;
  bool playWhenDoneBuffering = false;
  bool videoPaused = false;  ///< By the application's pause, not by the person.
  bool videoPausedBeforeAppPause = false;
  bool startedVideo = false;
  bool playablesSetup = false;
  float duration = -1;  ///< The film's length in seconds when the credit times were set.

  // The picture and the direction of the sound.
  TexturePtr nativeTexture;
  /// The surface that the player draws the film's frames into, named after the phone's; here the
  /// desktop's `Surface`, whose frames reach `nativeTexture`.
  std::shared_ptr<Surface> AndroidSurface;
  int textureWidth = 3840;
  int textureHeight = 2160;
  int ResizeTextureWidth = 0;
  int ResizeTextureHeight = 0;
  int CurrentBitrate = -1;
  bool ResizeTexture = false;
  bool needsFormatUpdated = false;
  Vector3 eulerAngles{0};  ///< Of the head, in radians, as last told to the player.

  // What goes with every report to analytics, and when it last reported.
  TextMap eventValues;
  float lastPlayAnalyticsReportTime = 0;
  float lastTimeReported = 0;
  float nextPercentage = 10;
};

/// The names as the host and analytics know them.
const char* NameOf(JuxPlayer::PLAYER type);
const char* NameOf(JuxPlayer::AUDIO type);
const char* NameOf(JuxPlayer::FORMAT format);

}  // namespace tolm
