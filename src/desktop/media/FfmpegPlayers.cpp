/*
 * Hands out players whose calls return at once while the film runs on a thread of its own. A
 * player gathers source, surface and receiver in a job, `prepare` moves that job to its
 * projectionist, and later calls only read or change the `Booth` under its lock. The factory
 * shares ownership of the projectionists, so one whose player is gone lives on until its thread
 * has ended and a later `create` sweeps it out.
 */
#include "desktop/media/FfmpegPlayers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "desktop/media/Projectionist.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

/// The main thread's side of a film: it only ever leaves notes in the booth.
class FfmpegPlayer : public MediaPlayer {
 public:
  FfmpegPlayer(std::shared_ptr<Projectionist> projectionist, Projectionist::Job job)
      : projectionist(std::move(projectionist)), job(std::move(job)) {}
  // The thread is told to stop but not joined here, since the factory still holds a share of the
  // projectionist.
  ~FfmpegPlayer() override { FfmpegPlayer::stop(); }

  // This and the other setters of the job count only before `prepare`, which moves the job away.
  void setEventMessageId(const std::string& objectName) override { job.receiver = objectName; }
  void setSurface(std::shared_ptr<Surface> surface) override { job.surface = std::move(surface); }

  void setDataSource(const std::string& video, const std::vector<std::string>& audio) override {
    job.source.video = video;
    job.source.tracks = audio;
  }

  void prepare() override {
    // `WasStarted` stays true after the film has ended, so a second `prepare` throws even then.
    if (isStopped || projectionist->WasStarted()) throw std::logic_error("a player plays one film");
    if (job.source.video.empty()) throw std::invalid_argument("the player has no data source");
    if (!job.surface) throw std::invalid_argument("the player has no surface");
    projectionist->Start(std::move(job));
  }

  void setLooping(bool looping) override {
    projectionist->Ask([&](Booth& booth) { booth.looping = looping; });
  }
  void start() override {
    projectionist->Ask([](Booth& booth) { booth.playWhenReady = true; });
  }
  void pause() override {
    projectionist->Ask([](Booth& booth) { booth.playWhenReady = false; });
  }

  void seekTo(int milliseconds) override {
    projectionist->Ask([&](Booth& booth) {
      // The position changes together with the request, so `getCurrentPosition` answers the target
      // before the film has got there: 1500 gives 1.5 s, and -20 gives 0.
      booth.seekTo = booth.position = std::max(milliseconds, 0) / 1000.0;
      booth.isComplete = false;
    });
  }

  int getCurrentPosition() const override {
    return static_cast<int>(std::llround(projectionist->Look().position * 1000));
  }
  std::int64_t getDuration() const override {
    return std::llround(projectionist->Look().duration * 1000);
  }

  bool isPlaying() const override {
    // One copy, so that all the flags belong to the same moment.
    const Booth booth = projectionist->Look();
    return !isStopped && booth.playWhenReady && !booth.isComplete && !booth.hasFailed;
  }

  void setAudioAngle(float yaw, float pitch) override {
    projectionist->Ask([&](Booth& booth) { booth.head = {yaw, pitch}; });
  }

  void stop() override {
    isStopped = true;
    projectionist->Dismiss();
  }
  void release() override { stop(); }

 private:
  const std::shared_ptr<Projectionist> projectionist;
  Projectionist::Job job;
  bool isStopped = false;
};

}  // namespace

FfmpegPlayers::FfmpegPlayers(MediaOptions options) : options(std::move(options)) {
  // FFmpeg keeps one log level for the whole process, so this holds for more than these players.
  av_log_set_level(Log::IsVerbose() ? AV_LOG_WARNING : AV_LOG_QUIET);
}

std::unique_ptr<MediaPlayer> FfmpegPlayers::create(const std::string& playerType,
                                                   const std::string& audioType) {
  static const std::map<std::string, AudioType> kAudioTypes{{"STEREO", AudioType::Stereo},
                                                            {"BINAURAL", AudioType::Binaural},
                                                            {"AMBISONIC", AudioType::Ambisonic},
                                                            {"EXTERNAL", AudioType::External}};
  // Each address says for itself whether it is streamed, so both types get the same player.
  if ((playerType != "LOCAL" && playerType != "STREAMING") || !kAudioTypes.contains(audioType)) {
    throw std::invalid_argument(fmt::format("there is no {} {} player", playerType, audioType));
  }
  // A count of one means that the player is gone, and `HasLeft` that the join in the destructor
  // will not wait. Both are needed: a player that is not yet prepared has also "left", but still
  // holds its share.
  std::erase_if(projectionists, [](const auto& projectionist) {
    return projectionist.use_count() == 1 && projectionist->HasLeft();
  });
  return std::make_unique<FfmpegPlayer>(
      projectionists.emplace_back(std::make_shared<Projectionist>()),
      Projectionist::Job{.source = {.audioType = kAudioTypes.at(audioType)}, .options = options});
}

double FfmpegPlayers::Position() const {
  // The last one made counts even before its `prepare`; until then `HasLeft` is true and the
  // answer is 0.
  if (projectionists.empty() || projectionists.back()->HasLeft()) return 0;
  return projectionists.back()->Look().position;
}

}  // namespace tolm
