/*
 * Stands in for the host's services with objects that answer at once and record what was asked of
 * them. Tests set the public fields to choose the answers and read them back afterwards. Where a
 * callback or a pending call may outlive the object that made it, the two share state through a
 * `shared_ptr`.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/io/HttpClient.h"
#include "platform/host/ConsentPlugin.h"
#include "platform/host/HeadsetRecenterHelper.h"
#include "platform/host/HostActivity.h"
#include "platform/host/MediaPlayer.h"

namespace tolm {

class FakeActivity : public HostActivity {
 public:
  std::optional<std::string> link;
  bool hasWindow = true;
  int launches2D = 0;
  int restarts = 0;
  std::vector<std::string> opened;

  // The link is not used up by reading: it is answered again until the test changes it.
  std::optional<std::string> getDeeplinkData() override { return link; }
  void launch2D() override { ++launches2D; }
  void restartApplication() override { ++restarts; }
  bool getWindow() override { return hasWindow; }
  // Runs the task on the calling thread before returning, so its effects are visible straight
  // after the call.
  void runOnUiThread(std::function<void()> task) override { task(); }
  void startActivity(const std::string& address) override { opened.push_back(address); }
};

// Callback, watch and `listener` meet in one shared slot. `create` fills it, the watch empties it
// when destroyed, and `listener` looks into it at each call. A copy of `listener` therefore stays
// callable after the watch has gone, and even after the factory has.
class FakeRecentering : public HeadsetRecenterHelperFactory {
  /// Before `listener`, which holds it.
  std::shared_ptr<std::shared_ptr<OnHeadsetRecenterCallback>> watched =
      std::make_shared<std::shared_ptr<OnHeadsetRecenterCallback>>();

 public:
  /// Call it to recentre, as the host would on a thread of its own; nothing hears it while no
  /// watch lives.
  std::function<void()> listener = [heard = watched] {
    if (*heard) (*heard)->OnRecentered();
  };

  std::unique_ptr<HeadsetRecenterHelper> create(
      std::shared_ptr<OnHeadsetRecenterCallback> callback) override {
    struct Watch : HeadsetRecenterHelper {
      // Weak, so that a watch does not keep the slot alive; if the slot has gone, there is nothing
      // to empty.
      std::weak_ptr<std::shared_ptr<OnHeadsetRecenterCallback>> slot;
      ~Watch() override {
        if (const auto held = slot.lock()) held->reset();
      }
    };
    *watched = std::move(callback);
    auto watch = std::make_unique<Watch>();
    watch->slot = watched;
    return watch;
  }
};

class NoConsentNeeded : public ConsentPlugin {
 public:
  bool hasPreviouslyChosenConsentOption() override { return false; }
  bool getConsentValue() override { return false; }
  void setUserConsented(bool) override {}
  bool safeToUseAnalyticsIfError() override { return true; }
  // The listener hears the answer before this returns, so the caller must be ready for it by then.
  void checkForEU(bool, std::shared_ptr<GDPRResultsListener> listener) override {
    listener->onCheckComplete(false);
  }
};

/// Its players open nothing and say nothing.
class StillPlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> create(const std::string&, const std::string&) override {
    return std::make_unique<Player>();
  }

 private:
  // Position and duration stay 0 and `isPlaying` stays false even after `start`, so code that
  // waits for playback to advance will not see it happen.
  struct Player : MediaPlayer {
    void setEventMessageId(const std::string&) override {}
    void setSurface(std::shared_ptr<Surface>) override {}
    void setDataSource(const std::string&, const std::vector<std::string>&) override {}
    void prepare() override {}
    void setLooping(bool) override {}
    void start() override {}
    void pause() override {}
    void seekTo(int) override {}
    int getCurrentPosition() const override { return 0; }
    std::int64_t getDuration() const override { return 0; }
    bool isPlaying() const override { return false; }
    void setAudioAngle(float, float) override {}
    void stop() override {}
    void release() override {}
  };
};

/// Gives every request the same answer, at once.
class FakeHttpClient : public HttpClient {
 public:
  HttpResponse answer{.status = 200};
  std::vector<HttpRequest> requests;
  /// While it is set, every call stays under way; on the main thread only.
  std::shared_ptr<bool> holding = std::make_shared<bool>(false);

  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    requests.push_back(std::move(request));
    // The call takes a copy of `answer`, so changing that field affects later requests alone. It
    // shares `holding`, so clearing that flag completes the calls already under way too.
    return std::make_shared<Answered>(answer, holding);
  }

 private:
  struct Answered : HttpCall {
    Answered(HttpResponse response, std::shared_ptr<bool> holding)
        : response(std::move(response)), holding(std::move(holding)) {}
    // Read afresh on each poll; `Response` already has the answer while the call is held.
    bool IsDone() const override { return !*holding; }
    const HttpResponse& Response() const override { return response; }

    HttpResponse response;
    std::shared_ptr<bool> holding;
  };
};

}  // namespace tolm
