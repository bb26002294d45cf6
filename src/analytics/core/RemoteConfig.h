#pragma once

#include <string>

namespace tolm {

/// Values that the analytics service could set from afar, each with a default.
class ICreskRemoteConfig {
 public:
  virtual ~ICreskRemoteConfig() = default;

  virtual bool RemoteConfigFetched() const = 0;
  virtual std::string GetStringConfig(const std::string& key,
                                      const std::string& defaultValue) const = 0;
  virtual bool GetBoolConfig(const std::string& key, bool defaultValue) const = 0;
};

/// The app has no remote configuration: nothing is fetched and every key has its default.
class FirebaseRemoteConfig final : public ICreskRemoteConfig {
 public:
  bool RemoteConfigFetched() const override { return fetched; }
  void SetRemoteConfigFetched(bool value) { fetched = value; }

  std::string GetStringConfig(const std::string&, const std::string& defaultValue) const override {
    return defaultValue;
  }
  bool GetBoolConfig(const std::string&, bool defaultValue) const override { return defaultValue; }

  void FetchFirebaseInstanceId() {}
  void FetchAndActiveRemoteConfig() {}
  void RegisterProperty(const std::string& /*propertyKey*/, const std::string& /*propertyValue*/) {}

 private:
  bool fetched = false;
};

}  // namespace tolm
