/*
 * Loads a film's record over HTTP, fills the pause panel with it and logs the panel's events. Run
 * does the setup as a coroutine that waits frame by frame for the answer; after that the handlers
 * do the work.
 */
#include "player/legacy/pause/VideoPauseTest.h"

#include <stdexcept>

#include "catalogue/legacy/records/FormatJson.h"
#include "catalogue/legacy/records/TOLM_JSONDATA.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/HttpClient.h"

namespace tolm {
namespace {

constexpr const char* kDocument = "/PCMacStandalone/JsonStaging/Carousel1.json";
constexpr float kSampleSeconds = 263;
constexpr float kPausedAt = 0.24f;

/// Throws when the answer holds none.
VideoData FirstFilm(const HttpResponse& response) {
  if (response.Failed()) throw std::runtime_error(response.error);
  const auto document = TOLM_JSON::Parse<TOLM_JSONDATA>(response.body);
  if (!document || document->videoData.empty())
    throw std::runtime_error("the document lists no film");
  return VideoData(document->videoData.front());
}

}  // namespace

Routine VideoPauseTest::Run() {
  // Subscribed before the request, so select can open the panel while the film is loading or after
  // that has failed.
  InputWrapper::ActionEvent.Subscribe(this, &VideoPauseTest::OnAction);
  const auto call = Service<HttpClient>::Get().Send({.url = server + kDocument});
  while (!call->IsDone()) co_await NextFrame();

  try {
    sampleVideo = FirstFilm(call->Response());
  } catch (const std::exception& error) {
    Log::Info(fmt::format("Error loading JSON: {}", error.what()));
    co_return;
  }
  vp->SetData(*sampleVideo);
  vp->SetVideoDuration(kSampleSeconds);
  vp->ResumeEvent.Subscribe(this, &VideoPauseTest::ResumeHandler);
  vp->ScrubberEvent.Subscribe(this, &VideoPauseTest::ScrubberHandler);
  // From here on the back button raises this event and leaves the panel open, instead of resuming.
  vp->BackMenuEvent.Subscribe(this, &VideoPauseTest::BackToMenuHandler);
}

void VideoPauseTest::OnAction(InputWrapperActions action) {
  // A select that closes the panel also arrives here. VideoPause parks the panel only 0.1 s later,
  // so it still counts as paused and is not reopened by the same press.
  if (action != InputWrapperActions::select || vp->IsPaused()) return;
  Log::Info(fmt::format("Pausing video @ {} normalized time", kPausedAt));
  // 0.24 of 263 s is 63.12 s, which the panel shows as 1:03.
  vp->SetProgress(kPausedAt * vp->VideoDuration());
  vp->Show();
}

void VideoPauseTest::BackToMenuHandler() const { Log::Info("Go back to main menu screen."); }

void VideoPauseTest::ScrubberHandler(float normalized, float /*time*/) const {
  Log::Info(fmt::format("Scrubber {:.7g}", normalized));
}

void VideoPauseTest::ResumeHandler(float normalized, float time) const {
  Log::Info(fmt::format("Resuming video @ {:.7g}sec (normalized: {:.7g})", time, normalized));
}

}  // namespace tolm
