/*
 * Runs one film as a state machine on its own thread. `Run` opens the playback and then alternates
 * `Step`, which takes the wishes from the booth, moves the film and writes the news back, with
 * `Rest`, which sleeps for a tick or waits to be asked. `state`, `hasMoved` and `reportedSize`
 * belong to that thread, while `booth` and `isDismissed` are shared under `mutex`. `Enter` and
 * `Post` lock it themselves, so they must be called without it.
 */
#include "desktop/media/Projectionist.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/scene/Messages.h"

namespace tolm {
namespace {

constexpr std::chrono::microseconds kTick{4000};
constexpr std::chrono::microseconds kUnpacedTick{500};

}  // namespace

void Projectionist::Start(Job newJob) {
  job = std::move(newJob);
  thread = std::jthread([this](const std::stop_token& stop) {
    Run(stop);
    // `Run` has destroyed its playback by now, so this drops the projectionist's own hold on the
    // surface. `hasLeft` comes last, because whoever sees it may destroy this object.
    job.surface.reset();
    hasLeft = true;
  });
}

Booth Projectionist::Look() const {
  std::lock_guard lock(mutex);
  return booth;
}

void Projectionist::Ask(const std::function<void(Booth&)>& change) {
  std::lock_guard lock(mutex);
  // This runs under a lock that is not recursive, so `change` must not call `Look` or `Ask`.
  change(booth);
  asked.notify_one();
}

void Projectionist::Dismiss() {
  {
    // `Post` checks the flag under the same lock, so no message can slip out once this block is
    // done. The stop request then also wakes a waiting `Rest`.
    std::lock_guard lock(mutex);
    isDismissed = true;
  }
  thread.request_stop();
}

void Projectionist::Run(const std::stop_token& stop) {
  try {
    Enter(State::BUFFER_STARTED);
    Playback playback(job.source, job.options, job.surface, stop);
    while (!stop.stop_requested()) {
      Step(playback);
      Rest(stop);
    }
  } catch (const std::exception& error) {
    Ask([](Booth& shared) { shared.hasFailed = true; });
    Enter(State::PLAYBACK_ERROR);
    Post("onPlayerErrorMessage", error.what());
  }
}

void Projectionist::Step(Playback& playback) {
  const double duration = playback.Duration();
  const auto withinFilm = [&](double time) {
    return duration > 0 ? std::min(time, duration) : time;
  };

  std::unique_lock lock(mutex);
  const Booth wanted = booth;
  // The request is taken under the lock, so a `seekTo` found at the end of this step is a newer
  // one.
  booth.seekTo.reset();
  booth.duration = duration;
  lock.unlock();

  if (wanted.seekTo) {
    Enter(State::BUFFER_STARTED);
    playback.Seek(withinFilm(*wanted.seekTo));
  } else if (wanted.looping && IsMoving() && playback.IsFinished()) {
    Enter(State::BUFFER_STARTED);
    playback.Seek(0);
  }
  // After a seek the state is BUFFER_STARTED, so the film stands still here until `NextState`
  // finds it ready.
  playback.Advance(IsMoving() && wanted.playWhenReady, wanted.head);

  if (playback.PictureSize() != reportedSize) {
    reportedSize = playback.PictureSize();
    const auto bitrate =
        std::min<std::int64_t>(playback.Bitrate(), std::numeric_limits<int>::max());
    Post("onPlayerVideoSizeChangedMessage",
         fmt::format("{},{},{}", reportedSize.x, reportedSize.y, bitrate));
  }

  const State next = NextState(playback, wanted);
  lock.lock();
  // A seek that came in meanwhile has made this step's news stale.
  if (booth.seekTo) return;
  booth.position = withinFilm(playback.Position());
  booth.isComplete = next == State::PLAYBACK_COMPLETE;
  lock.unlock();
  // By now the booth holds the new position, so it is up to date when the message goes out.
  Enter(next);
  // The sound must not run on while this thread rests.
  if (!IsMoving()) playback.Advance(false, wanted.head);
}

MediaPlayer::State Projectionist::NextState(const Playback& playback, const Booth& wanted) const {
  if (state == State::PLAYBACK_COMPLETE) return state;
  // Buffering leads to PREPARED first, and a later step goes on to STARTED, or to RESUMED if the
  // film has moved before.
  if (state == State::BUFFER_STARTED) return playback.IsReady() ? State::PREPARED : state;
  if (!IsMoving()) {
    if (!wanted.playWhenReady) return state;
    return hasMoved ? State::PLAYBACK_RESUMED : State::PLAYBACK_STARTED;
  }
  if (!wanted.playWhenReady) return State::PLAYBACK_PAUSED;
  if (!wanted.looping && playback.IsFinished()) return State::PLAYBACK_COMPLETE;
  return playback.IsStarved() ? State::BUFFER_STARTED : state;
}

void Projectionist::Rest(const std::stop_token& stop) {
  if (IsMoving() || state == State::BUFFER_STARTED) {
    std::this_thread::sleep_for(job.options.pacing == Pacing::Unpaced ? kUnpacedTick : kTick);
    return;
  }
  std::unique_lock lock(mutex);
  // With `playWhenReady` already set, a film that has just become PREPARED does not wait at all. A
  // completed one waits for a seek, or for the stop.
  asked.wait(lock, stop,
             [&] { return booth.seekTo || (booth.playWhenReady && !booth.isComplete); });
}

bool Projectionist::IsMoving() const {
  return state == State::PLAYBACK_STARTED || state == State::PLAYBACK_RESUMED;
}

void Projectionist::Enter(State next) {
  // Staying in the same state posts nothing, so `Step` can call this every time.
  if (std::exchange(state, next) == next) return;
  hasMoved |= IsMoving();
  // Entering a moving state is only ever the answer to playWhenReady, whatever it says by now.
  const bool playWhenReady = IsMoving() || Look().playWhenReady;
  Post("onPlayerStateChangedMessage", fmt::format("{},{}", playWhenReady, static_cast<int>(state)));
}

void Projectionist::Post(const char* method, std::string text) {
  std::lock_guard lock(mutex);
  if (!isDismissed && !job.receiver.empty()) Messages::Post(job.receiver, method, std::move(text));
}

}  // namespace tolm
