/*
 * Runs the media player from creation to release: it records what to play, builds the player a
 * frame after `Init`, and passes play, pause, seek and stop on to it. Player type, film and sound
 * have to be set before `Init`, because `initJNIPlayer` reads them once, when it makes the player.
 * The methods share `JuxPlayer_JO`, which is null until then and again after `Release`, so they
 * test it before use. Play, pause and seek report to analytics before they act, so a report
 * carries the position at which the action was asked for.
 */
#include "player/bridge/JuxPlayer.h"

#include <array>
#include <limits>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "player/next_film/AutoQueueController.h"

namespace tolm {

const char* NameOf(JuxPlayer::PLAYER type) {
  return type == JuxPlayer::PLAYER::LOCAL ? "LOCAL" : "STREAMING";
}

const char* NameOf(JuxPlayer::AUDIO type) {
  // The names must stay in the order of the enum's values, which serve as indices; `at` throws for
  // a value outside the list.
  return std::array{"STEREO", "BINAURAL", "AMBISONIC", "EXTERNAL"}.at(static_cast<int>(type));
}

const char* NameOf(JuxPlayer::FORMAT format) {
  return std::array{"STEREO_TOP_BOTTOM", "STEREO_LEFT_RIGHT", "MONO"}.at(static_cast<int>(format));
}

JuxPlayer::FORMAT JuxPlayer::GetVideoFormatFromString(const std::string& layoutText) {
  // The match is exact: "Mono" with a capital ends as STEREO_TOP_BOTTOM.
  if (layoutText == "stereo_left_right") return FORMAT::STEREO_LEFT_RIGHT;
  return layoutText == "mono" ? FORMAT::MONO : FORMAT::STEREO_TOP_BOTTOM;
}

JuxPlayer::AUDIO JuxPlayer::GetAudioTypeFromContent(const std::string& /*video*/,
                                                    const std::vector<std::string>& audioPaths,
                                                    const std::string& embeddedType) {
  // An embedded type wins over separate files, so "binaural" with paths stays BINAURAL. Without
  // one, only the first path counts: a list holding just an empty path matches nothing below and
  // ends as STEREO.
  if (embeddedType.empty()) {
    if (!audioPaths.empty() && !audioPaths.front().empty()) return AUDIO::EXTERNAL;
    Log::Info("JuxPlayer.AUDIO GetAudioTypeFromContent : local : must be STEREO");
  }
  if (embeddedType == "ambisonic") return AUDIO::AMBISONIC;
  if (embeddedType == "binaural") return AUDIO::BINAURAL;
  return embeddedType == "external" ? AUDIO::EXTERNAL : AUDIO::STEREO;
}

void JuxPlayer::OnCreate() {
  Service<MediaSurface>::Get().Init();
  IssuePluginEvent(MediaSurfaceEventType::Initialize);
  // Marks both times as unknown until `UpdateTimeline` has a real length to set.
  constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  if (autoQueue) autoQueue->SetTimes(kUnknown, kUnknown);
}

void JuxPlayer::OnDestroy() {
  IssuePluginEvent(MediaSurfaceEventType::Shutdown);
  // Has to come before `Release`, which empties the pointer and would turn this call into nothing.
  Stop();
  Release();
}

void JuxPlayer::SetVideo(FORMAT format, std::string path) {
  VideoFormat = format;
  VideoPath = std::move(path);
  // The sky's material is not changed here; the next `UpdateTexture` picks it by the format and
  // clears the flag.
  needsFormatUpdated = true;
}

void JuxPlayer::SetAudio(AUDIO type, std::vector<std::string> paths, int sampleRate) {
  AudioType = type;
  AudioPaths = std::move(paths);
  AudioSampleRate = sampleRate;
}

void JuxPlayer::Init() {
  // `UpdateTexture` fetches no frames while this is null, so the placeholder is also what lets the
  // picture begin.
  nativeTexture = black;
  if (VideoPath.empty()) {
    Log::Error("No media file name provided");
  } else {
    Start(SetUp());
  }
}

Routine JuxPlayer::SetUp() {
  co_await NextFrame();
  // Several calls of `Init` may each start this routine, but only the first to get here goes on.
  // The flag is set before the attempt, so a failed start is not tried again.
  if (startedVideo) co_return;
  // Must precede `ReportStart` and the failure report, which both send the values filled in here.
  InitAnalyticsProperties();
  startedVideo = true;
  ReportStart();
  try {
    initJNIPlayer();
    Play();
  } catch (const std::exception& error) {
    const std::string message =
        fmt::format("Failed to start JuxPlayer with message {}", error.what());
    ReportStartFailed(message);
    Log::Error(message);
  }
}

// The names are the phone's, where the player was a Java object made through the native interface
// and drew into an Android surface; here they are the desktop's player and the surface it fills.
void JuxPlayer::initJNIPlayer() {
  MediaSurface& plugin = Service<MediaSurface>::Get();
  plugin.SetTextureParms(textureWidth, textureHeight);
  AndroidSurface = plugin.GetObject();

  Log::Info(fmt::format("initJNIPlayer : {} : {}", NameOf(PlayerType), NameOf(AudioType)));
  JuxPlayer_JO = Service<MediaPlayerFactory>::Get().create(NameOf(PlayerType), NameOf(AudioType));
  JuxPlayer_JO->setEventMessageId(Owner().name);
  JuxPlayer_JO->setSurface(AndroidSurface);
  // Sound files go along only with EXTERNAL; for the other types, or with an empty list, the
  // player gets the film alone.
  if (AudioType == AUDIO::EXTERNAL && !AudioPaths.empty()) {
    JuxPlayer_JO->setDataSource(VideoPath, AudioPaths);
  } else {
    JuxPlayer_JO->setDataSource(VideoPath);
  }
  JuxPlayer_JO->prepare();
  SetLooping(false);
}

void JuxPlayer::Play() {
  SetOnSky("_MonoMode", 0);
  if (state == VIDEO_PLAYER_STATE::STATE_BUFFER_STARTED) {
    // Nothing is started or reported yet. `OnPrepared` calls `Play` again once the state has moved
    // on, and the report is made then.
    playWhenDoneBuffering = true;
  } else if (JuxPlayer_JO) {
    ReportPlay();
    JuxPlayer_JO->start();
  }
}

void JuxPlayer::Pause() {
  SetOnSky("_MonoMode", 1);
  if (!JuxPlayer_JO) return;
  ReportPause();
  JuxPlayer_JO->pause();
}

void JuxPlayer::SeekTo(int seconds, bool /*logSeekEvent*/) {
  if (!JuxPlayer_JO) return;
  // The player and analytics count in milliseconds: 90 seconds become 90000.
  ReportSeek(seconds * 1000);
  JuxPlayer_JO->seekTo(seconds * 1000);
}

void JuxPlayer::Restart() {
  ReportReplay();
  SeekTo(0, false);
  Play();
}

void JuxPlayer::SetLooping(bool looping) const {
  if (JuxPlayer_JO) JuxPlayer_JO->setLooping(looping);
}

void JuxPlayer::Stop() const {
  if (JuxPlayer_JO) JuxPlayer_JO->stop();
}

void JuxPlayer::Release() {
  // The member is emptied before `release` runs, so a second call finds null and does nothing.
  if (const auto released = std::move(JuxPlayer_JO)) released->release();
}

float JuxPlayer::GetCurrentPosition() const {
  return JuxPlayer_JO ? static_cast<float>(JuxPlayer_JO->getCurrentPosition()) : 0;
}

float JuxPlayer::GetVideoDuration() const {
  return JuxPlayer_JO ? static_cast<float>(JuxPlayer_JO->getDuration()) : 0;
}

void JuxPlayer::OnApplicationPause(bool paused) {
  // Taken only on the way out, so the return sees the same value and undoes just what that pause
  // did: from false, the pause stops the player and the return starts it.
  if (paused) videoPausedBeforeAppPause = videoPaused;
  if (!videoPausedBeforeAppPause) SetPaused(paused);
}

// Goes straight to the player, past `Play` and `Pause`, so that an application pause sends no play
// or pause report and leaves the sky's mode alone.
void JuxPlayer::SetPaused(bool paused) {
  Log::Info(fmt::format("SetPaused: {}", BoolText(paused)));
  if (!JuxPlayer_JO) return;
  videoPaused = paused;
  try {
    paused ? JuxPlayer_JO->pause() : JuxPlayer_JO->start();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Failed to start/pause JuxPlayer with message {}", error.what()));
  }
}

}  // namespace tolm
