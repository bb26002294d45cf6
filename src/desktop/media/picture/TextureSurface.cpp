#include "desktop/media/picture/TextureSurface.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <utility>

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostWaiting = 3;
/// When film and display have one rate, two frames now and then fall due within one refresh. A
/// frame may be this late before it makes way, so that such a hiccup drops nothing.
constexpr std::chrono::milliseconds kGrace{25};

}  // namespace

class TextureSurface::Mailbox : public Surface {
 public:
  void Draw(std::shared_ptr<const VideoFrame> frame) override {
    std::lock_guard lock(mutex);
    waiting.push_back({std::move(frame), Clock::now()});
    if (waiting.size() > kMostWaiting) DropOldest();
  }

  int Waiting() const override {
    std::lock_guard lock(mutex);
    return static_cast<int>(waiting.size());
  }

  /// Null when there is nothing new.
  std::shared_ptr<const VideoFrame> Take(Pacing pacing, Counts& counts) {
    std::lock_guard lock(mutex);
    const auto tooLate = Clock::now() - kGrace;
    while (pacing == Pacing::RealTime && waiting.size() > 1 && waiting.front().due < tooLate) {
      DropOldest();
    }
    counts.dropped += std::exchange(dropped, 0);
    if (waiting.empty()) return nullptr;
    auto frame = std::move(waiting.front().frame);
    waiting.pop_front();
    ++counts.shown;
    return frame;
  }

 private:
  struct Entry {
    std::shared_ptr<const VideoFrame> frame;
    Clock::time_point due;
  };

  void DropOldest() {
    waiting.pop_front();
    ++dropped;
  }

  mutable std::mutex mutex;
  std::deque<Entry> waiting;
  int dropped = 0;
};

void TextureSurface::IssuePluginEvent(int eventId) {
  if (!texture || !mailbox) return;
  const auto event = static_cast<EventType>(eventId - eventBase);
  if (event == EventType::Update) {
    if (auto frame = mailbox->Take(pacing, counts)) texture->SetFrame(std::move(frame));
  } else if (event == EventType::Shutdown) {
    mailbox.reset();
    texture->SetFrame(nullptr);
  }
}

std::shared_ptr<Surface> TextureSurface::GetObject() {
  // A new one each time, or a player that is still winding down could draw into the next film.
  mailbox = std::make_shared<Mailbox>();
  return mailbox;
}

TextureSurface::Counts TextureSurface::TakeCounts() { return std::exchange(counts, {}); }

}  // namespace tolm
