#pragma once

#include <memory>

namespace tolm {

/// Gets exactly one of its calls for each check, on any thread.
class GDPRResultsListener {
 public:
  virtual ~GDPRResultsListener() = default;

  virtual void onCheckComplete(bool isUserInEU) = 0;
  virtual void onError() = 0;
};

/// Knows who must be asked before analytics runs, and keeps their answer.
class ConsentPlugin {
 public:
  virtual ~ConsentPlugin() = default;

  virtual bool hasPreviouslyChosenConsentOption() = 0;
  virtual bool getConsentValue() = 0;
  virtual void setUserConsented(bool consented) = 0;
  /// Whether analytics may run although the user's location was not validated.
  virtual bool safeToUseAnalyticsIfError() = 0;
  virtual void checkForEU(bool force, std::shared_ptr<GDPRResultsListener> listener) = 0;
};

}  // namespace tolm
