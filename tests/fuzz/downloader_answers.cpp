// What the older background downloader sends over TCP: a stream of JSON objects, cut into messages
// however the reads fall, then each read as the client reads it. The first byte sets the size of
// the reads, and the messages must not depend on it; a progress must be a fraction.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Fuzzing.h"
#include "catalogue/legacy/ipc/IPCMessaging.h"
#include "catalogue/legacy/ipc/JsonFramer.h"

using namespace tolm;
using namespace tolm::IPCMessaging;

namespace {

void ReadAnswer(std::string_view text) {
  const auto message = IPC_BaseMessage::Parse(text);
  if (!message || message->command != MESSAGE_CONSTANTS::HEARTBEAT) return;
  const IPC_HeartbeatResponse answer = IPC_HeartbeatResponse::Parse(text);
  if (answer.downloading &&
      !(answer.downloading->progress >= 0 && answer.downloading->progress <= 1))
    Fuzzing::Fault("a progress outside 0 to 1");
  // What the client would tell its handlers must be what was sent.
  const IPC_HeartbeatResponse again = IPC_HeartbeatResponse::Parse(answer.ToJson());
  if (again.queuedToDownload != answer.queuedToDownload || again.downloaded != answer.downloaded ||
      again.downloading.has_value() != answer.downloading.has_value()) {
    Fuzzing::Fault("the answer reads back otherwise: " + answer.ToJson());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t readSize = data[0] % 16 + 1;
  const std::string_view stream = Fuzzing::Text(data + 1, size - 1);

  const std::vector<std::string> whole = JsonFramer().Feed(stream);
  JsonFramer framer;
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < stream.size(); at += readSize) {
    std::ranges::move(framer.Feed(stream.substr(at, readSize)), std::back_inserter(pieces));
  }
  if (pieces != whole) Fuzzing::Fault("the messages depend on how the reads fall");

  for (const std::string& text : whole) Fuzzing::Refusable(ReadAnswer, text);
  return 0;
}
