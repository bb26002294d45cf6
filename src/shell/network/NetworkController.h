#pragma once

#include <optional>
#include <string>

#include "platform/engine/io/HttpClient.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Probes the catalogue's server from the home scene. When the catalogue changes, or the server
/// comes or goes, it restarts the app's flow so that the menu shows the truth.
class NetworkController : public Component {
 public:
  static inline Ref<NetworkController> instance;
  /// The "Last-Modified" last seen: empty before any, and null when the server sent none.
  static inline std::optional<std::string> LastUpdated = "";

 private:
  bool hasInitialized = false;

 public:
  /// Seconds between probes.
  static inline float UpdateRate = 120;

  bool NetworkAvailable() const { return networkAvailable; }
  void SetNetworkAvailable(bool value) { networkAvailable = value; }

  /// Begins again, so that the next probe comes soon.
  void StartNetworkChecks();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartNetworkChecks(); }

  Routine Watch();
  static Routine Probe(HttpResponse& response);
  static void NoteVersion(const HttpResponse& response);
  static void maybeReset();

  bool networkAvailable = true;
};

}  // namespace tolm
