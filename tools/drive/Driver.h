#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Sight.h"
#include "Words.h"
#include "app/App.h"

namespace tolm {

/// Works the app by the commands on the standard input, as a person would, in real time.
class Driver {
 public:
  explicit Driver(App& app) : app(app), sight(app.GetWindow().GetViewport()) {}

  /// Answers the exit code.
  int RunScript();

 private:
  struct Frames {
    int count = 0;
    double totalMs = 0;
    double slowestMs = 0;
  };

  /// Keeps the app running until a line has arrived. Empty at the end of the script.
  std::optional<std::string> NextLine();
  void Execute(const std::string& line);

  void Wait(Words& words);
  void Point(Words& words);
  void Click(Words& words);
  void Swipe(Words& words);
  void Network(Words& words);
  void Shot(Words& words);
  void Listen(Words& words);
  void Report();

  void RunFrame();
  /// Throws when `condition` does not come true in time.
  void RunUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
  void RunFor(double seconds);
  void FinishGesture();

  static constexpr double kPatienceSeconds = 20;

  App& app;
  Sight sight;
  Frames frames;
  float turnRate = 0;
  float lastClickTime = 0;
};

}  // namespace tolm
