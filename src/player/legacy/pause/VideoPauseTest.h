#pragma once

#include <optional>
#include <string>

#include "catalogue/legacy/records/VideoData.h"
#include "player/legacy/pause/VideoPause.h"

namespace tolm {

/// A bench for the older pause panel: fills it with a film from a development server, opens it on
/// select, and logs what it reports.
class VideoPauseTest : public Component {
 public:
  Ref<VideoPause> vp;
  std::string server = "http://localhost:8000";

 private:
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();
  void OnAction(InputWrapperActions action);

  void BackToMenuHandler() const;
  void ScrubberHandler(float normalized, float time) const;
  void ResumeHandler(float normalized, float time) const;

  std::optional<VideoData> sampleVideo;
};

}  // namespace tolm
