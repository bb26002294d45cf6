/*
 * Reads packets from a container on a background thread and sorts them into one queue per wanted
 * stream, which Take empties. One mutex guards the queues, the byte count, `end` and `failure`,
 * and one condition variable announces changes to both sides. The reader sleeps while enough is
 * queued and goes on once packets are taken.
 */
#include "desktop/media/input/Demuxer.h"

#include <algorithm>

#include "desktop/net/Address.h"

namespace tolm {
namespace {

constexpr double kFileReadAheadSeconds = 1.5;
constexpr double kWebReadAheadSeconds = 12;
constexpr double kHeadStartSeconds = 1;
// With 512 bytes charged per packet, 131072 empty packets reach this.
constexpr std::int64_t kMostQueuedBytes = 64 << 20;

double TimeOf(const AVPacket& packet) {
  const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
  return static_cast<double>(time) * av_q2d(packet.time_base);
}

/// With what it costs to keep, so that a flood of empty packets fills the queues too.
std::int64_t Cost(const AVPacket& packet) { return packet.size + 512; }

}  // namespace

Demuxer::Demuxer(const std::string& where, const MediaOptions& options, const std::stop_token& stop)
    : container(where, options, stop),
      readAheadSeconds(Address::IsWeb(where) ? kWebReadAheadSeconds : kFileReadAheadSeconds) {}

void Demuxer::Start(std::optional<double> seconds) {
  // Stops and joins the old reader first, so it cannot write into the state that is reset below.
  reader = {};
  for (auto& [stream, queue] : queues) queue = {};
  queuedBytes = 0;
  end.reset();
  failure = nullptr;
  reader = std::jthread([this, seconds](const std::stop_token& stop) { ReadAhead(seconds, stop); });
}

void Demuxer::ReadAhead(std::optional<double> from, const std::stop_token& stop) {
  std::exception_ptr thrown;
  try {
    if (from) container.Seek(*from, stop);
    while (Owned<AVPacket> packet = container.Read(stop)) {
      std::unique_lock lock(mutex);
      if (const auto queue = queues.find(packet->stream_index); queue != queues.end()) {
        queuedBytes += Cost(*packet);
        // Packets come in decoding order, so a later one can end earlier; the maximum keeps this
        // from going back.
        queue->second.readUntil = std::max(queue->second.readUntil, EndOf(*packet));
        queue->second.packets.push_back(std::move(packet));
        changed.notify_all();
      }
      changed.wait(lock, stop, [&] { return !Holds(readAheadSeconds); });
      if (stop.stop_requested()) return;
    }
  } catch (const std::exception&) {
    thrown = std::current_exception();
  }
  std::lock_guard lock(mutex);
  failure = std::move(thrown);
  // Set after a failure too, since WaitFor sleeps until there is a packet or an end.
  end = container.Reached();
  changed.notify_all();
}

Owned<AVPacket> Demuxer::Take(int stream) {
  std::lock_guard lock(mutex);
  auto& packets = queues.at(stream).packets;
  if (packets.empty()) return nullptr;
  Owned<AVPacket> packet = std::move(packets.front());
  packets.pop_front();
  queuedBytes -= Cost(*packet);
  changed.notify_all();
  return packet;
}

void Demuxer::WaitFor(int stream, const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  changed.wait(lock, stop, [&] { return end || !queues.at(stream).packets.empty(); });
}

bool Demuxer::IsAtEnd(int stream) const {
  std::lock_guard lock(mutex);
  // A failure is held back until the stream's packets read before it have been taken.
  if (!end || !queues.at(stream).packets.empty()) return false;
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool Demuxer::IsInGap(int stream) const {
  std::lock_guard lock(mutex);
  // The reader sleeps at this byte limit, so nothing comes for an empty stream until others are
  // drained.
  return queuedBytes >= kMostQueuedBytes && queues.at(stream).packets.empty();
}

bool Demuxer::HasHeadStart(double position) const {
  std::lock_guard lock(mutex);
  return end || queuedBytes >= kMostQueuedBytes || std::ranges::all_of(queues, [&](const auto& it) {
           return it.second.readUntil >= position + kHeadStartSeconds;
         });
}

std::optional<double> Demuxer::End() const {
  std::lock_guard lock(mutex);
  return end;
}

bool Demuxer::Holds(double seconds) const {
  return queuedBytes >= kMostQueuedBytes || std::ranges::all_of(queues, [&](const auto& it) {
           return it.second.Seconds() >= seconds;
         });
}

double Demuxer::Queue::Seconds() const {
  if (packets.empty()) return 0;
  // Measured from start to start, so a single packet counts as 0 s, and packets at 2 s and 3.6 s
  // hold 1.6 s.
  return TimeOf(*packets.back()) - TimeOf(*packets.front());
}

double Demuxer::EndOf(const AVPacket& packet) const {
  return TimeOf(packet) + static_cast<double>(packet.duration) * av_q2d(packet.time_base) -
         container.Origin();
}

}  // namespace tolm
