#pragma once

// What the tests of a film's playback share: players that do as they are told, and a fixture that
// starts a film as the menu does.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "home/grid/CanvasBasedGrid.h"
#include "player/AndroidVideoPlayer.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/flow/TransitionController.h"
#include "support/AppTest.h"
#include "support/BusRecorder.h"

namespace tolm {

/// Players that keep a list of what they are told. The film stands where the test puts it.
class ScriptedPlayers : public MediaPlayerFactory {
 public:
  std::vector<std::string> calls;
  /// What each "setAudioAngle" was given, in radians.
  std::vector<Vector2> audioAngles;
  int position = 0;
  std::int64_t duration = 0;
  bool playing = false;
  /// When set, no player can be made.
  std::string failure;

  std::unique_ptr<MediaPlayer> create(const std::string& playerType,
                                      const std::string& audioType) override {
    if (!failure.empty()) throw std::runtime_error(failure);
    calls.push_back(fmt::format("create {} {}", playerType, audioType));
    return std::make_unique<Player>(*this);
  }

  long Count(std::string_view call) const { return std::ranges::count(calls, call); }

 private:
  struct Player : MediaPlayer {
    explicit Player(ScriptedPlayers& script) : script(script) {}

    void setEventMessageId(const std::string&) override {}
    void setSurface(std::shared_ptr<Surface>) override {}
    void setDataSource(const std::string& video, const std::vector<std::string>& audio) override {
      script.calls.push_back(fmt::format("setDataSource {} {}", video, fmt::join(audio, " ")));
    }
    void prepare() override {}
    void setLooping(bool) override {}
    void start() override {
      script.calls.emplace_back("start");
      script.playing = true;
    }
    void pause() override {
      script.calls.emplace_back("pause");
      script.playing = false;
    }
    void seekTo(int milliseconds) override { script.position = milliseconds; }
    int getCurrentPosition() const override { return script.position; }
    std::int64_t getDuration() const override { return script.duration; }
    bool isPlaying() const override { return script.playing; }
    void setAudioAngle(float first, float second) override {
      script.audioAngles.emplace_back(first, second);
    }
    void stop() override {}
    void release() override {}

    ScriptedPlayers& script;
  };
};

class PlaybackTest : public AppTest {
 protected:
  PlaybackTest() { catalogue.content.AddFilms(2); }

  /// Starts the film as the menu does, and runs until its scene has faded in.
  void Watch(int id) {
    StartAtHome();
    WatchAgain(id);
  }
  void WatchAgain(int id) {
    VideoPlayerController::InitVideo(id, false);
    CanvasBasedGrid::ShowDetailOnReturn = id;
    TransitionController::GoTo(Levels::VideoPlayer);
    ASSERT_TRUE(RunUntilState(StateController::eState::VIDEO_PLAYBACK));
  }
  [[nodiscard]] bool RunUntilPaused() {
    return RunUntil([] {
      return Overlay().pausedState == CanvasBasedVideoPlaybackUI::VideoUIPausedState::Paused;
    });
  }

  static CanvasBasedVideoPlaybackUI& Overlay() { return *CanvasBasedVideoPlaybackUI::instance; }
  static JuxPlayer& Bridge() { return *AndroidVideoPlayer::instance->Player; }
  static void TellState(const std::string& text) {
    Bridge().OnMessage("onPlayerStateChangedMessage", text);
  }

  std::vector<std::string> Reported(std::string_view event, std::string_view key) const {
    std::vector<std::string> values;
    for (const BusRecorder::Raised& raised : bus.events) {
      if (raised.name == event) values.push_back(raised.Text(key));
    }
    return values;
  }

  ScriptedPlayers& players = Provide<MediaPlayerFactory, ScriptedPlayers>();
  BusRecorder bus;
};

}  // namespace tolm
