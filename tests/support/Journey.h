#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/graphics/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/Hearing.h"
#include "support/TempFolder.h"

namespace tolm {

/// The driver's `report`.
struct Report {
  std::string state;
  std::vector<std::string> texts;
  std::vector<int> tiles;
  std::vector<std::string> controls;
  double position = 0;
  int frames = 0;
  double meanFrameMs = 0;
  double slowestFrameMs = 0;
  int videoShown = 0;
  int videoDropped = 0;
};

/// The whole app in a process of its own, worked through `tolm-drive`. Whatever goes wrong throws,
/// with the driver's log, which fails the test. Runs of one journey share their data folder.
class Journey {
 public:
  /// The window is small unless `options` has a size, and the language English.
  void Start(std::vector<std::string> options);
  /// Writes the settings file for the runs that follow.
  void UseSettings(const std::string& json) const {
    folder.Write("config/tolm/settings.json", json);
  }

  /// Carries out commands, one to a line, and reports on the time that they took.
  Report Do(const std::string& script);
  /// Lets the app run until a report satisfies `condition`.
  Report Until(const std::function<bool(const Report&)>& condition);

  Bitmap Shot();
  Heard Listen(double seconds);

  /// Ends the script, and expects the app to quit in good order.
  void Finish();

  std::string Log() const;
  std::filesystem::path DataFolder() const { return folder / "data"; }
  ChildProcess& Process() { return *driver; }

  TempFolder folder;
  std::vector<std::string> environment;
  std::string program = ChildProcess::Program("tolm-drive");

 private:
  std::optional<ChildProcess> driver;
};

}  // namespace tolm
