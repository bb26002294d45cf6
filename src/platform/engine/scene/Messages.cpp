/*
 * Carries text messages from other threads to components: `Post` queues them under a lock, and
 * `Deliver` finds the named object and offers each message to all its receivers.
 */
#include "platform/engine/scene/Messages.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/Scenes.h"

namespace tolm::Messages {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string text;
};

std::mutex mutex;
std::vector<Message> queue;

std::vector<Message> TakeAll() {
  std::lock_guard lock(mutex);
  // The lock is released before delivery, so an `OnMessage` may call `Post` without a deadlock;
  // its message waits for the next `Deliver`.
  return std::exchange(queue, {});
}

bool HandTo(const SceneObject& object, const Message& message) {
  bool handled = false;
  for (Component* component : object.GetAll<Component>()) {
    auto* receiver = dynamic_cast<MessageReceiver*>(component);
    // An earlier receiver may have destroyed this one.
    if (!receiver || !component->IsAlive()) continue;
    // A receiver that throws leaves `handled` as it was, and so does not count as having taken the
    // message.
    Guarded(*component, [&] { handled |= receiver->OnMessage(message.method, message.text); });
  }
  return handled;
}

}  // namespace

void Post(std::string objectName, std::string method, std::string text) {
  std::lock_guard lock(mutex);
  queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Deliver() {
  for (const Message& message : TakeAll()) {
    const SceneObject* object = Scenes::FindObject(message.objectName);
    if (!object || !HandTo(*object, message)) {
      Log::Info(fmt::format("nobody took {} for \"{}\"", message.method, message.objectName));
    }
  }
}

void Reset() { TakeAll(); }

}  // namespace tolm::Messages
