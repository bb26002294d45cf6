#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "desktop/downloads/PartialFile.h"
#include "desktop/films/Film.h"
#include "desktop/net/HttpSession.h"

namespace tolm {

/// How long a download puts up with a server.
struct Patience {
  float stallSeconds = 20;
  int attempts = 5;             ///< In a row, none of them getting `kStallBytes` further.
  float firstPauseSeconds = 1;  ///< Each pause is twice as long as the one before.
};

/// A download that cannot succeed.
struct DownloadError : std::runtime_error {
  DownloadError(std::string reason, const std::string& detail, bool worthResuming = false)
      : std::runtime_error(detail), reason(std::move(reason)), worthResuming(worthResuming) {}

  std::string reason;  ///< What the app is told, such as "WRONG_CHECKSUM".
  /// The server let it down, not the file, so its piece may serve another try.
  bool worthResuming;
};

/// Brings one file to the device, going on from where an earlier try left off.
class FileDownload {
 public:
  struct Watcher {
    std::function<bool()> stop;           ///< Asked many times a second.
    std::function<void(float)> progress;  ///< From 0 to 1.
  };

  FileDownload(HttpSession& session, const MediaFile& file, const std::filesystem::path& target,
               Patience patience, Watcher watcher);

  /// True when the target is whole, checked and synced; false when the watcher stopped it. Throws
  /// `DownloadError`, and `std::system_error` for trouble with the disk.
  bool Run();

 private:
  /// Answers what went wrong, if another request may mend it, and sets `lastTrouble`.
  std::string Request();
  bool Accept(const HttpResponse& response);
  void SetTotal(std::optional<std::int64_t> announced);
  bool IsWhole() const { return part.Size() == total && (part.Size() > 0 || emptyIsWhole); }
  bool Pause(float seconds) const;

  HttpSession& session;
  const MediaFile file;
  const std::filesystem::path folder;
  const Patience patience;
  const Watcher watcher;
  PartialFile part;
  std::optional<std::int64_t> total;
  bool resumed = false;  ///< The bytes did not all come in one answer.
  /// An empty piece is whole only once the server has answered that the file is empty.
  bool emptyIsWhole = false;
  /// Of the last request, for the reason that the app is given when no more are made.
  HttpTrouble lastTrouble = HttpTrouble::None;
};

}  // namespace tolm
