#pragma once

#include <string>

#include "platform/engine/core/OrderedMap.h"

namespace tolm {

class JuxPlayer;

/// Tells analytics what happens to the film that the bridge plays. Positions are in milliseconds.
class PlaybackReports {
 public:
  explicit PlaybackReports(const JuxPlayer& player) : player(player) {}

  /// Fixes the properties that go with every later report.
  void InitAnalyticsProperties();
  void Start() const;
  void StartFailed(const std::string& message) const;
  /// At most one a second.
  void Play();
  void Pause() const;
  void Seek(int target) const;
  void Replay() const;
  /// Every five seconds, reports a tenth of the film that has been newly reached.
  void CheckProgress();
  void Finish() const;
  void Exit() const;
  void Error(const std::string& text) const;

  // For streamed films only.
  void BufferStart() const;
  void BufferEnd() const;
  void StreamUpdate(int width, int height, int bitrate) const;

  // The next-film offer.
  void OfferEvent(const std::string& name, int offeredId) const;
  void OfferCanceled(int offeredId) const;

 private:
  static void PopulateEventValuesWithAutoQueue(TextMap& values, int previousId, int nextId);
  TextMap OfferValues(int offeredId) const;
  int Timecode() const;
  bool IsStreaming() const;

  const JuxPlayer& player;
  TextMap eventValues;
  float lastPlayAnalyticsReportTime = 0;
  float lastTimeReported = 0;
  float nextPercentage = 10;
};

}  // namespace tolm
