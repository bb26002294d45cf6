#pragma once

#include <string>

namespace tolm {

/// Implemented by a component that the host talks to through `Messages::Post`.
class MessageReceiver {
 public:
  /// Answers whether `method` is one of this component's.
  virtual bool OnMessage(const std::string& method, const std::string& text) = 0;

 protected:
  ~MessageReceiver() = default;
};

namespace Messages {

/// From any thread. At the start of the next frame the message goes, in order, to the receivers on
/// the active object of that name; without one it is logged and dropped.
void Post(std::string objectName, std::string method, std::string text);

/// For the engine.
void Deliver();
void Reset();

}  // namespace Messages
}  // namespace tolm
