// What the older background downloader sends over TCP, as the client reads what one poll gathers:
// a message, or anything else, which must be refused in words.

#include "Fuzzing.h"
#include "catalogue/legacy/ipc/IPCMessaging.h"

using namespace tolm;
using namespace tolm::IPCMessaging;

namespace {

void ReadAnswer(std::string_view text) {
  const auto message = IPC_BaseMessage::Parse(text);
  if (!message || message->command != MESSAGE_CONSTANTS::HEARTBEAT) return;
  const IPC_HeartbeatResponse answer = IPC_HeartbeatResponse::Parse(text);
  // What the client would tell its handlers must be what was sent.
  const IPC_HeartbeatResponse again = IPC_HeartbeatResponse::Parse(answer.ToJson());
  if (again.queuedToDownload != answer.queuedToDownload || again.downloaded != answer.downloaded ||
      again.downloading.has_value() != answer.downloading.has_value()) {
    Fuzzing::Fault("the answer reads back otherwise: " + answer.ToJson());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(Fuzzing::Text(data, size));
  for (char& c : text) c = c & 0x80 ? '?' : c;
  Fuzzing::Refusable(ReadAnswer, text);
  return 0;
}
