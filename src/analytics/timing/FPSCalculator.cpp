#include "analytics/timing/FPSCalculator.h"

#include <algorithm>
#include <cmath>

#include "analytics/core/CreskEventConstants.h"
#include "analytics/core/EventManager.h"
#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Headset.h"

namespace tolm {

void FPSCalculator::OnFirstFrame() {
  reportWindowInSeconds = static_cast<float>(CreskSettings::FrameRateWindowInSeconds());
}

void FPSCalculator::OnFrame() {
  ++frames;
  deltaTime += Time::UnscaledDelta();
  reportDeltaTime += Time::UnscaledDelta();
  if (deltaTime > 1 / updateRate) EndSample();
  if (reportDeltaTime <= reportWindowInSeconds) return;

  if (targetFrameRate <= 0 || min < targetFrameRate) {
    sendAndRefresh();
  } else {
    refresh();
  }
}

void FPSCalculator::EndSample() {
  fps = frames / deltaTime;
  frames = deltaTime = 0;
  min = min == 0 ? fps : std::min(min, fps);
  max = std::max(max, fps);
  totalFPS += fps;
  ++fpsCount;
}

void FPSCalculator::sendAndRefresh() {
  // Without a sample, there is no frame rate to tell of: not 0, nor an average of nothing.
  if (fpsCount > 0 && !Headset::isUserAbsent) {
    const auto rounded = [](double fps) { return std::nearbyint(fps); };
    EventManager::TriggerEvent(CreskEventConstants::FPS,
                               {{"fpsAverage", rounded(totalFPS / fpsCount)},
                                {"fpsMax", rounded(max)},
                                {"fpsMin", rounded(min)},
                                {"fpsReportWindowInSeconds", reportWindowInSeconds},
                                {"appTimecode", Time::Unscaled()}});
  }
  refresh();
}

void FPSCalculator::refresh() { fpsCount = reportDeltaTime = max = min = totalFPS = 0; }

}  // namespace tolm
