/*
 * Runs the driver as a child process and talks to it in text: commands go in, and one line of JSON
 * comes back for each `Do`. `Until`, `Shot` and `Listen` all go through `Do`, so `Start` has to
 * come first. Pictures and sound travel as files in the journey's folder, which are read once `Do`
 * has returned.
 */
#include "support/Journey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "desktop/pictures/Pictures.h"
#include "platform/engine/io/Files.h"

namespace tolm {

void Journey::Start(std::vector<std::string> options) {
  // Looks for the option as a word of its own, and leaves the caller's choice alone when it is
  // there.
  const auto supply = [&](const char* option, const std::string& value) {
    if (std::ranges::count(options, option) == 0) options.insert(options.end(), {option, value});
  };
  supply("--size", "320x180");
  supply("--language", "en");
  supply("--data-dir", DataFolder());
  options.insert(options.begin(), program);

  // Keeps the app's settings and cache inside the journey's folder, away from the user's own.
  std::vector<std::string> variables{"HOME=" + folder.Path().native(),
                                     "XDG_CONFIG_HOME=" + (folder / "config").native(),
                                     "XDG_CACHE_HOME=" + (folder / "cache").native()};
  variables.insert(variables.end(), environment.begin(), environment.end());
  driver.emplace(options, folder / "log", variables);
}

Report Journey::Do(const std::string& script) {
  // The report also shows that the commands before it are done. An empty script asks for a report
  // alone.
  driver->Write(script + "\nreport\n");
  const auto line = driver->ReadLine();
  if (!line)
    throw std::runtime_error(fmt::format("the driver ended with {}:\n{}", driver->Finish(), Log()));
  const auto report = nlohmann::json::parse(*line);
  // Filled by position, so the order must match the members of `Report`.
  return {report.at("state"),         report.at("texts"),
          report.at("tiles"),         report.at("controls"),
          report.at("position"),      report.at("frames"),
          report.at("mean_frame_ms"), report.at("slowest_frame_ms"),
          report.at("video_shown"),   report.at("video_dropped")};
}

Report Journey::Until(const std::function<bool(const Report&)>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (true) {
    Report report = Do("");
    if (condition(report)) return report;
    // Checked after the condition, so at least one report is judged however long it took.
    if (std::chrono::steady_clock::now() < deadline) continue;
    throw std::runtime_error(fmt::format("waited in vain in {}, which shows: {}\n{}", report.state,
                                         fmt::join(report.texts, " | "), Log()));
  }
}

Bitmap Journey::Shot() {
  Do(fmt::format("shot \"{}\"", (folder / "shot.png").native()));
  const auto shot = folder / "shot.png";
  return DesktopPictureDecoder().Decode(ReadFile(shot).value(), shot.native()).value();
}

Heard Journey::Listen(double seconds) {
  constexpr std::size_t kHeaderBytes = 44;
  Do(fmt::format("listen \"{}\" {}", (folder / "heard.wav").native(), seconds));
  const std::string wave = ReadFile(folder / "heard.wav").value();
  Heard heard;
  // Stops before an odd last byte.
  for (std::size_t at = kHeaderBytes; at + 2 <= wave.size(); at += 2) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &wave[at], 2);
    // Maps 16 bits to the range from -1 to just under 1: 16384 gives 0.5.
    heard.samples.push_back(static_cast<float>(sample) / 32768);
  }
  return heard;
}

void Journey::Finish() {
  if (const int code = driver->Finish(); code != 0) {
    throw std::runtime_error(fmt::format("the driver ended with {}:\n{}", code, Log()));
  }
}

std::string Journey::Log() const { return ReadFile(folder / "log").value_or(""); }

}  // namespace tolm
