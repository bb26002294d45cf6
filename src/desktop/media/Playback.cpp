#include "desktop/media/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolm {
namespace {

constexpr double kAnyTime = std::numeric_limits<double>::infinity();
/// About how long a drawn picture takes to reach the screen.
constexpr double kDisplayLead = 0.012;
/// How late the picture may be before the sound waits for it.
constexpr double kMostPictureLag = 0.3;

/// The sound reports its time in coarse steps, so the clock runs by itself and is only nudged by
/// this share of the difference, unless they are further apart than any step.
constexpr double kNudge = 0.05;
constexpr double kMostDrift = 0.03;
/// A longer pause between two calls means that the whole process was held up.
constexpr double kLongestStep = 0.1;

}  // namespace

Playback::Playback(const FilmSource& source, const MediaOptions& options,
                   std::shared_ptr<Surface> surface, const std::stop_token& stop)
    : pacing(options.pacing), surface(std::move(surface)) {
  Demuxer& film = files.emplace_back(source.video, options, stop);
  const auto streams = film.File().Streams(AVMEDIA_TYPE_VIDEO);
  if (streams.empty()) throw std::runtime_error("the film has no picture");
  pictures.emplace(film, *streams.front());

  if (pacing == Pacing::RealTime) {
    std::vector<Demuxer*> soundFiles;
    for (const std::string& track : source.tracks) {
      soundFiles.push_back(&files.emplace_back(track, options, stop));
    }
    if (soundFiles.empty()) soundFiles = {&film};
    sound = FilmSound::Open(options.audio, source.audioType, soundFiles);
  }
  Begin(std::nullopt);
}

void Playback::Begin(std::optional<double> seconds) {
  position = seconds.value_or(0);
  lastMoved.reset();
  drawnUntil.reset();
  pictures->Stop();
  if (sound) sound->Start(position);
  for (Demuxer& file : files) file.Start(seconds);
  pictures->Start(position);
}

void Playback::Advance(bool playing, HeadAngle head) {
  if (!drawnUntil) DrawNext(kAnyTime);
  if (pacing == Pacing::Unpaced) {
    while (playing && surface->Waiting() < 2 && DrawNext(kAnyTime)) position = *drawnUntil;
    return;
  }
  MoveClock(playing, sound ? sound->Update(position, playing, head) : std::nullopt);
  while (DrawNext(position + (playing ? kDisplayLead : 0))) {
  }
}

void Playback::MoveClock(bool playing, std::optional<double> heard) {
  const auto now = Clock::now();
  if (playing && lastMoved) {
    const std::chrono::duration<double> step = now - *lastMoved;
    double next = position + std::min(step.count(), kLongestStep);
    if (heard) next = std::lerp(next, *heard, std::abs(*heard - next) > kMostDrift ? 1 : kNudge);
    position = std::max(position, next);
  }
  lastMoved = playing ? std::optional(now) : std::nullopt;
}

bool Playback::DrawNext(double dueBy) {
  std::optional<Picture> picture = pictures->TakeDue(dueBy);
  if (!picture) return false;
  drawnUntil = picture->end;
  pictureSize = {picture->frame->planes[0].width, picture->frame->planes[0].height};
  surface->Draw(std::move(picture->frame));
  return true;
}

bool Playback::IsReady() const {
  return drawnUntil && !pictures->IsBehind() && (!sound || sound->IsFull(position)) &&
         std::ranges::all_of(files,
                             [&](const Demuxer& file) { return file.HasHeadStart(position); });
}

bool Playback::IsStarved() const {
  if (sound && sound->IsRunningDry(position)) return true;
  return pictures->IsBehind() && position > drawnUntil.value_or(0) + kMostPictureLag;
}

bool Playback::IsFinished() const {
  if (!drawnUntil || !pictures->IsAtEnd()) return false;
  if (pacing == Pacing::Unpaced) return surface->Waiting() == 0;
  return position >= files.front().End().value_or(kAnyTime);
}

}  // namespace tolm
