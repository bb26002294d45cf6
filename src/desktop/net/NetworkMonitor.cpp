#include "desktop/net/NetworkMonitor.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace tolm {
namespace {

bool ReachesOut(const ifaddrs& entry) {
  if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) {
    return false;
  }
  if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
  // Every interface gives itself one of these, connected or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

bool IsModem(std::string_view name) {
  return name.starts_with("ww") || name.starts_with("ppp") || name.starts_with("rmnet");
}

}  // namespace

NetworkMonitor::Link NetworkMonitor::ReadInterfaces() {
  ifaddrs* entries = nullptr;
  // When there is no telling, let the requests find out.
  if (getifaddrs(&entries) != 0) return Link::Wifi;
  Link best = Link::None;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    if (ReachesOut(*entry))
      best = std::max(best, IsModem(entry->ifa_name) ? Link::Mobile : Link::Wifi);
  }
  freeifaddrs(entries);
  return best;
}

NetworkMonitor::NetworkMonitor(NetworkAccessPtr access, std::function<Link()> readLink)
    : access(std::move(access)),
      readLink(std::move(readLink)),
      link(this->readLink()),
      reported(Current()),
      thread([this](const std::stop_token& ending) { Watch(ending); }) {}

void NetworkMonitor::SetUnplugged(bool unplugged) {
  std::lock_guard lock(mutex);
  access->unplugged = unplugged;
  wake.notify_all();
}

void NetworkMonitor::addListener(Listener& added) {
  std::lock_guard lock(mutex);
  listener = &added;
}

void NetworkMonitor::removeListener() {
  std::unique_lock lock(mutex);
  listener = nullptr;
  AwaitCall(lock);
}

void NetworkMonitor::start() {
  std::lock_guard lock(mutex);
  started = true;
}

void NetworkMonitor::stop() {
  std::unique_lock lock(mutex);
  started = false;
  AwaitCall(lock);
}

void NetworkMonitor::AwaitCall(std::unique_lock<std::mutex>& lock) {
  // The listener itself may remove itself or stop the monitor; it is not waiting for anything.
  if (std::this_thread::get_id() == thread.get_id()) return;
  callEnded.wait(lock, [&] { return !calling; });
}

void NetworkMonitor::Watch(const std::stop_token& ending) {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait_for(lock, ending, std::chrono::seconds(1), [&] { return Current() != reported; });
    if (ending.stop_requested()) return;
    link = readLink();
    if (Current() == reported) continue;
    reported = Current();
    if (!started || !listener) continue;
    // Outside the lock, so that the listener may ask the monitor anything. A change meanwhile
    // differs from `reported` and is told on the next round.
    Listener* const told = listener;
    const bool connected = reported != Link::None;
    calling = true;
    lock.unlock();
    told->onNetworkStateChanged(connected);
    lock.lock();
    calling = false;
    callEnded.notify_all();
  }
}

}  // namespace tolm
