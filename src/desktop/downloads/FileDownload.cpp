#include "desktop/downloads/FileDownload.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

#include "desktop/net/Address.h"

namespace tolm {
namespace {

/// What `If-Range` can name this edition by. A weak ETag is not allowed there.
std::string ValidatorOf(const HttpResponse& response) {
  const auto tag = response.Header("ETag");
  return tag && !tag->starts_with("W/") ? *tag : response.Header("Last-Modified").value_or("");
}

/// What the app is told once the server has had all its chances, and what the log is told.
DownloadError GivingUp(HttpTrouble trouble, const std::string& detail) {
  const auto [reason, cause] = [&]() -> std::pair<const char*, const char*> {
    switch (trouble) {
      case HttpTrouble::Unreachable:
        return {"CONNECTION_FAILED", "the server could not be reached"};
      case HttpTrouble::ServerError:
        return {"SERVER_ERROR", "the server answered with an error"};
      case HttpTrouble::ServerStopped:
        return {"SERVER_STOPPED", "the server stopped sending"};
      default:
        return {"TRANSFER_FAILED", "the transfer failed"};
    }
  }();
  return {reason, fmt::format("{}: {}", cause, detail), true};
}

}  // namespace

FileDownload::FileDownload(HttpSession& session, const MediaFile& file,
                           const std::filesystem::path& target, Patience patience, Watcher watcher)
    : session(session),
      file(file),
      folder(target.parent_path()),
      patience(patience),
      watcher(std::move(watcher)),
      part(target, !file.sha256.empty()),
      total(file.size),
      resumed(part.Size() > 0) {}

bool FileDownload::Run() {
  if (!part.CatchUp(watcher.stop)) return false;
  std::int64_t furthest = part.Size();
  for (int failures = 0;;) {
    const std::string trouble = IsWhole() ? "" : Request();
    if (IsWhole()) {
      if (file.sha256.empty() || part.FinishHash() == file.sha256) break;
      part.StartOver();
      if (!std::exchange(resumed, false) || ++failures >= patience.attempts) {
        throw DownloadError("WRONG_CHECKSUM", "its SHA-256 is not the catalogue's");
      }
      // Perhaps pieces of two editions were joined.
      continue;
    }
    if (watcher.stop()) return false;
    // Only getting a good deal further earns more attempts, or a trickle would have no end.
    if (part.Size() >= furthest + kStallBytes) failures = 0;
    furthest = std::max(furthest, part.Size());
    if (++failures >= patience.attempts) throw GivingUp(lastTrouble, trouble);
    if (!trouble.empty() && !Pause(std::ldexp(patience.firstPauseSeconds, failures - 1)))
      return false;
  }
  part.Commit();
  return true;
}

std::string FileDownload::Request() {
  // Without a validator or a checksum nothing would show that the file had changed in between.
  const bool canResume =
      Address::IsWeb(file.url) && !(part.Validator().empty() && file.sha256.empty());
  HttpRequest request{.url = file.url};
  if (part.Size() > 0 && canResume) {
    request.headers["Range"] = fmt::format("bytes={}-", part.Size());
    if (!part.Validator().empty()) request.headers["If-Range"] = part.Validator();
  }

  bool accepted = false;
  std::exception_ptr failure;
  const auto sink = [&](const HttpResponse& response, std::string_view bytes) {
    try {
      accepted = accepted || Accept(response);
      if (!accepted) return false;
      if (total && part.Size() + std::ssize(bytes) > *total) {
        throw DownloadError("WRONG_SIZE", fmt::format("it has more than {} bytes", *total));
      }
      part.Append(bytes);
      if (total) watcher.progress(static_cast<double>(part.Size()) / *total);
      return true;
    } catch (...) {
      failure = std::current_exception();
      return false;
    }
  };
  const HttpResponse response =
      session.Perform(request, {watcher.stop, sink, patience.stallSeconds});
  if (failure) std::rethrow_exception(failure);
  lastTrouble = session.LastTrouble();

  if (response.status == 416 && request.headers.contains("Range")) {
    // Either all of it is here already, or it is longer than the server's file.
    if (response.HeaderNumber("Content-Range", "/") == part.Size()) {
      SetTotal(part.Size());
    } else {
      part.StartOver();
    }
    return "";
  }
  if (IsRefusal(response.status)) {
    throw DownloadError(fmt::format("HTTP_{}", response.status), response.error);
  }
  if (response.addressRefused) throw DownloadError("ADDRESS_NOT_ALLOWED", response.error);
  // Its ranges and its size would count bytes that are not the file's.
  if (response.encodingRefused) throw DownloadError("ENCODED_ANSWER", response.error);
  // A file on this machine reads no better the next time.
  if (response.Failed() && !Address::IsWeb(file.url)) {
    throw DownloadError("FILE_UNREADABLE", response.error);
  }
  if (response.Failed()) return response.error;
  // An empty file comes in an answer without a body, which the sink never saw.
  if (!accepted && response.status == 200) {
    accepted = Accept(response);
    emptyIsWhole = true;
  }
  if (!accepted) {
    lastTrouble = HttpTrouble::ServerError;
    return fmt::format("the server answered {} with no file", response.status);
  }
  // An answer that ended in good order holds the rest, unless it named a range that does not.
  if (response.status != 206 || !total) SetTotal(part.Size());
  return "";
}

bool FileDownload::Accept(const HttpResponse& response) {
  const std::string validator = ValidatorOf(response);
  resumed = response.status == 206;
  if (!resumed) {
    part.StartOver(validator);
    SetTotal(response.HeaderNumber("Content-Length"));
    return true;
  }
  // Some servers ignore `If-Range`, or send another range than was asked for. A part proves that
  // it is of the piece's edition only by naming the same validator, and one that names none may
  // be of any. Where neither has a validator, the checksum is what decides.
  const bool changed = validator != part.Validator();
  if (changed || response.HeaderNumber("Content-Range", " ") != part.Size()) {
    part.StartOver();
    return false;
  }
  SetTotal(response.HeaderNumber("Content-Range", "/"));
  return true;
}

void FileDownload::SetTotal(std::optional<std::int64_t> announced) {
  if (announced && file.size && announced != file.size) {
    throw DownloadError("WRONG_SIZE", fmt::format("it has {} bytes, but the catalogue says {}",
                                                  *announced, *file.size));
  }
  total = announced ? announced : file.size;
  const std::int64_t missing = total.value_or(0) - part.Size();
  if (missing > 0 && std::cmp_greater(missing, std::filesystem::space(folder).available)) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device), folder.native());
  }
}

bool FileDownload::Pause(float seconds) const {
  using namespace std::chrono;
  const auto end = steady_clock::now() + duration<double>(seconds);
  while (!watcher.stop()) {
    if (steady_clock::now() >= end) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

}  // namespace tolm
