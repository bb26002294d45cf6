/*
 * The real player runs inside the frames of a test, and what it says is collected for the test to
 * wait on. Open or Play replaces the player and empties the record; Reaches and Failure then run
 * frames until a message turns up. The player finds its watcher by the name "watcher", which the
 * scene object and setEventMessageId must share.
 */
#pragma once

#include <algorithm>

#include "desktop/media/MediaServices.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/scene/Messages.h"
#include "support/FilmRecipe.h"
#include "support/ScreenTest.h"

namespace tolm {

/// Stands where the player's bridge does: it moves the texture on and takes the messages.
class PlayerWatcher : public Component, public MessageReceiver {
 public:
  // Texts such as "true,6": the first half follows start and pause, the second is the player's
  // state.
  std::vector<std::string> states;
  std::string size;
  std::string error;

  bool OnMessage(const std::string& method, const std::string& text) override {
    if (method == "onPlayerStateChangedMessage") states.push_back(text);
    if (method == "onPlayerVideoSizeChangedMessage") size = text;
    if (method == "onPlayerErrorMessage") error = text;
    return true;
  }

 private:
  void OnFrame() override {
    Service<MediaSurface>::Get().IssuePluginEvent(
        static_cast<int>(MediaSurface::EventType::Update));
  }
};

/// The real player on a loopback sound device.
class MediaTest : public ScreenTest {
 protected:
  explicit MediaTest(MediaOptions chosen = {}) : options(std::move(chosen)) {
    // Set whatever the caller chose, so that sound can be recorded without a real device.
    options.audio = std::make_shared<AudioDevice>(AudioDevice::Output::Loopback);
    media.emplace(options);
    media->surface.Init();
    Build([&](SceneObject& object) {
      object.name = "watcher";
      watcher = &object.Add<PlayerWatcher>();
    });
  }

  /// Replaces the player with a new one, prepared but not started.
  void Open(const std::string& film, const std::string& audioType = "STEREO",
            const std::vector<std::string>& tracks = {}) {
    player = media->players.create("LOCAL", audioType);
    // Delivers what the old player still had under way, so that it is cleared with the rest and
    // not taken for the new film's.
    RunFrames();
    watcher->states.clear();
    watcher->error.clear();
    player->setEventMessageId("watcher");
    player->setSurface(media->surface.GetObject());
    player->setDataSource(film, tracks);
    // Takes away the last film's picture, so Luma answers -1 until the new one shows.
    media->surface.GetNativeTexture()->SetFrame(nullptr);
    media->surface.TakeCounts();
    player->prepare();
  }

  void Play(const std::string& film, const std::string& audioType = "STEREO",
            const std::vector<std::string>& tracks = {}) {
    Open(film, audioType, tracks);
    player->start();
  }

  bool Saw(const std::string& state) const {
    return std::ranges::count(watcher->states, state) > 0;
  }

  /// Waits for a state message; an error ends the wait.
  testing::AssertionResult Reaches(const std::string& state) {
    // The second look decides: a state that was seen counts even if an error came with it.
    if (RunUntil([&] { return Saw(state) || !watcher->error.empty(); }) && Saw(state)) {
      RunFrames();
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(watcher->states) << watcher->error;
  }

  /// Waits for the film to end, and answers its error.
  std::string Failure() {
    // A film that ends well gives an empty text, which fails any test that expects words in it.
    EXPECT_TRUE(RunUntil([&] { return Saw("true,6") || !watcher->error.empty(); }));
    EXPECT_FALSE(player->isPlaying());
    return watcher->error;
  }

  void SeekTo(int milliseconds) {
    // Lets earlier messages arrive before the list is emptied, so the states seen afterwards
    // follow the seek.
    RunFrames();
    watcher->states.clear();
    player->seekTo(milliseconds);
  }

  const VideoFrame* Frame() { return media->surface.GetNativeTexture()->Frame().get(); }
  // A single sample, the first of the first plane, which is enough where the whole picture has one
  // brightness.
  int Luma() { return Frame() ? Frame()->planes[0].data[0] : -1; }

  MediaOptions options;
  // Optional because it can be built only after the constructor has put the sound device into the
  // options.
  std::optional<MediaServices> media;
  Ref<PlayerWatcher> watcher;
  // Declared after the services that create it, so it is destroyed before them.
  std::unique_ptr<MediaPlayer> player;
};

}  // namespace tolm
