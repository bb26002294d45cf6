#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "desktop/media/Playback.h"
#include "platform/host/MediaPlayer.h"

namespace tolm {

/// What the main thread and the projectionist know of each other.
struct Booth {
  // Asked for by the main thread.
  bool playWhenReady = false;
  bool looping = false;
  std::optional<double> seekTo;
  HeadAngle head;

  // Told by the projectionist.
  double position = 0;
  double duration = 0;
  bool isComplete = false;
  bool hasFailed = false;
};

/// The thread that runs one film: it opens it, does what is asked for in the booth, and posts the
/// player's messages. Everything that can wait happens here or on threads that this one owns.
class Projectionist {
 public:
  struct Job {
    FilmSource source;
    MediaOptions options;
    std::shared_ptr<Surface> surface;
    std::string receiver;
  };

  /// Once only.
  void Start(Job newJob);
  bool WasStarted() const { return thread.joinable(); }

  Booth Look() const;
  void Ask(const std::function<void(Booth&)>& change);

  /// Tells the thread to clear up, without waiting for it. It posts nothing more.
  void Dismiss();
  /// Whether the thread has ended, so that destroying this object will not wait.
  bool HasLeft() const { return !WasStarted() || hasLeft; }

 private:
  using State = MediaPlayer::State;

  void Run(const std::stop_token& stop);
  void Step(Playback& playback);
  State NextState(const Playback& playback, const Booth& wanted) const;
  void Rest(const std::stop_token& stop);
  bool IsMoving() const;
  void Enter(State next);
  void Post(const char* method, std::string text);

  Job job;
  State state = State::PREPARED;
  bool hasMoved = false;
  glm::ivec2 reportedSize{0};

  mutable std::mutex mutex;
  std::condition_variable_any asked;
  Booth booth;
  bool isDismissed = false;

  std::atomic<bool> hasLeft = false;
  std::jthread thread;
};

}  // namespace tolm
