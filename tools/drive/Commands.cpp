/*
 * Carries out one line of a script against the running app. The first word picks an action from a
 * table, and the action takes its own arguments from the remaining words. Actions that have to
 * wait pass a condition to RunUntil, and a wrong word ends the command with an exception. After a
 * successful command the gesture is finished and one more frame is run, so the next line starts
 * from its effects.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "Driver.h"
#include "desktop/audio/AudioDevice.h"
#include "desktop/audio/Wave.h"
#include "desktop/media/picture/TextureSurface.h"
#include "desktop/net/NetworkMonitor.h"
#include "desktop/pictures/Pictures.h"
#include "platform/engine/core/Faults.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Files.h"
#include "shell/flow/StateController.h"

namespace tolm {
namespace {

// Returns a copy of the choice. For an unknown word the error lists the valid ones, in the map's
// sorted order.
template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
  if (choices.contains(word)) return choices.at(word);
  std::string known;
  for (const auto& choice : choices) known += (known.empty() ? "" : ", ") + choice.first;
  throw std::runtime_error(fmt::format("\"{}\" must be one of {}", word, known));
}

Target ReadTarget(Words& words) {
  const auto kind = Choose<Target::Kind>(words.Next(), {{"text", Target::Kind::Text},
                                                        {"tile", Target::Kind::Tile},
                                                        {"object", Target::Kind::Object}});
  return {kind, words.Next()};
}

}  // namespace

void Driver::Execute(const std::string& line) {
  Words words(line);
  // Blank lines and comments do not even run a frame.
  if (words.AtEnd() || Trim(line).starts_with('#')) return;
  Controls& controls = app.GetControls();

  const std::map<std::string, std::function<void()>> commands{
      {"wait", [&] { Wait(words); }},
      {"point", [&] { Point(words); }},
      {"aim",
       [&] {
         // The braces guarantee that the words are read from left to right, first the angle to the
         // side and then the one upwards.
         const Vector2 angles{words.Number(), words.Number()};
         Input::Next().pointer = {.direction = Euler(-angles.y, angles.x, 0) * kForward};
       }},
      {"click", [&] { Click(words); }},
      {"back", [&] { controls.Press(ControllerButton::App); }},
      {"swipe", [&] { Swipe(words); }},
      {"recentre", [&] { controls.Recentre(); }},
      {"look",
       [&] {
         controls.look = {words.Number(), words.Number()};
       }},
      {"turn", [&] { turnRate = words.Number(); }},
      {"network", [&] { Network(words); }},
      {"sleep", [&] { RunFor(words.Number()); }},
      {"shot", [&] { Shot(words); }},
      {"listen", [&] { Listen(words); }},
      {"report", [&] { Report(); }},
  };
  // An unknown command throws here, before anything has been done.
  Choose(words.Next(), commands)();
  // Surplus words are noticed only after the command has run, since each command takes as many as
  // it needs.
  if (!words.AtEnd()) throw std::runtime_error("the command has too many words");
  FinishGesture();
  RunFrame();
}

void Driver::Wait(Words& words) {
  const std::string what = words.Next();
  const std::string name = words.Next();
  // Checking the name first makes a misspelt state fail at once instead of after the whole wait.
  if (what == "state" && !ParseState(name)) {
    std::string known;
    // This walk relies on the states being numbered without gaps and on SETTINGS being the last.
    for (auto state = StateController::eState{}; state <= StateController::eState::SETTINGS;
         state = static_cast<StateController::eState>(static_cast<int>(state) + 1))
      known += fmt::format("{}{}", known.empty() ? "" : ", ", ToString(state));
    throw std::runtime_error(fmt::format("{} is not one of the app's states: {}", name, known));
  }

  // The conditions refer to the local `name`, so they may be used only while this call lasts.
  const auto condition = Choose<std::function<bool()>>(
      what, {{"state", [&] { return Sight::State() == name && Sight::IsSettled(); }},
             {"text",
              [&] {
                return sight.Shows({Target::Kind::Text, name});
              }},
             {"gone",
              [&] {
                return !sight.Shows({Target::Kind::Text, name});
              }},
             {"tile", [&] {
                return sight.Shows({Target::Kind::Tile, name});
              }}});
  // An optional last word replaces the usual patience, in seconds.
  RunUntil(condition, words.AtEnd() ? kPatienceSeconds : words.Number());
}

void Driver::Point(Words& words) {
  const Target target = ReadTarget(words);
  // The target must stay within reach for a moment, as it would have to for a hand.
  constexpr int kSteadyFrames = 3;
  int steady = 0;
  RunUntil([&] {
    const auto direction = sight.AimAt(target);
    if (direction) Input::Next().pointer = {.direction = *direction};
    // One frame without the target starts the count again, and the pointer is then left as it was.
    steady = direction ? steady + 1 : 0;
    return steady >= kSteadyFrames;
  });
}

void Driver::Click(Words& words) {
  // Any sooner would be a double click.
  RunUntil([this] { return Time::Now() > lastClickTime + 0.35f; });
  // Without a target the click goes wherever the pointer already is.
  if (!words.AtEnd()) Point(words);
  app.GetControls().Press(ControllerButton::Click);
  FinishGesture();
  // Taken after the gesture has finished, so the pause before the next click counts from its end.
  lastClickTime = Time::Now();
}

void Driver::Swipe(Words& words) {
  app.GetControls().Swipe(Choose<Vector2>(
      words.Next(), {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}}));
}

void Driver::Network(Words& words) {
  // The words name the network's state but the setter takes the opposite, so "on" maps to false.
  app.Network().SetUnplugged(Choose<bool>(words.Next(), {{"on", false}, {"off", true}}));
}

void Driver::Shot(Words& words) {
  // Runs a frame before asking whether the window has settled, so the answer takes in the latest
  // input.
  RunFrame();
  RunUntil([this] { return app.GetWindow().IsSettled(); });
  WritePng(words.Next(), app.GetWindow().ReadPixels());
}

void Driver::Listen(Words& words) {
  const std::string file = words.Next();
  const float seconds = words.Number();
  app.Audio().StartRecording();
  // Recording takes `seconds` by itself, so the patience is added on top.
  RunUntil([&] { return app.Audio().RecordedSeconds() >= seconds; }, seconds + kPatienceSeconds);
  ReplaceFile(file, EncodeWave(app.Audio().StopRecording(), 2, AudioDevice::kSampleRate));
}

void Driver::Report() {
  // Taking the frame figures also clears them, so each report covers the time since the last one.
  const Frames since = std::exchange(frames, {});
  const TextureSurface::Counts film = app.Film().TakeCounts();
  // The ordered kind of JSON keeps the keys in the sequence written here.
  const nlohmann::ordered_json report{
      {"state", Sight::State()},
      {"texts", sight.Texts()},
      {"tiles", sight.Tiles()},
      {"controls", sight.Controls()},
      {"position", Sight::Position()},
      {"faults", Faults::Count()},
      {"frames", since.count},
      {"mean_frame_ms", since.count > 0 ? since.totalMs / since.count : 0},
      {"slowest_frame_ms", since.slowestMs},
      {"video_shown", film.shown},
      {"video_dropped", film.dropped},
  };
  fmt::print("{}\n", report.dump());
  // Output to a pipe is buffered, so without the flush a waiting reader might not see the report
  // yet.
  std::fflush(stdout);
}

}  // namespace tolm
