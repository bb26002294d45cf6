#pragma once

#include <exception>
#include <vector>

#include "player/VideoPlayerController.h"
#include "shell/dialogs/ErrorType.h"

namespace tolm {

class JuxPlayer;
enum class MEDIAPLAYER_ERROR : int;

/// The video scene's player. It waits for a streamed film's separate sound, pauses the downloads
/// and then works the media bridge. It keeps the name of the phone's player, and is the only player
/// that this app runs.
class AndroidVideoPlayer : public VideoPlayerController {
 public:
  static inline Ref<AndroidVideoPlayer> instance;

  Ref<JuxPlayer> Player;

  void Play() override;
  void Pause() override;
  void JumpToTime(float seconds) override;
  Routine Stop() override;

  // For a scene to bind.
  static void OnVideoBuffering();
  static void OnVideoBufferingCompleted();
  void OnVideoError(MEDIAPLAYER_ERROR errorCode, MEDIAPLAYER_ERROR errorCodeExtra, ErrorType type);
  static void onError(const std::exception& error);

 private:
  void OnFirstFrame() override { Start(StartFilm()); }
  void OnDestroy() override;

  Routine StartFilm();
  /// Ends when the sound is there, or when it has taken too long.
  Routine WaitForAudio();
  void OnStreamReady(int filmId);
  void InitListener();
  void SetupPlayer() const;
  void OnVideoCompleted() const;
  Routine GoBackHomeMomentarily();
  static std::vector<std::string> GetAudio(int id, bool isStreaming);

  bool DownloadComplete = false;
  bool DownloadsPaused = false;
};

}  // namespace tolm
