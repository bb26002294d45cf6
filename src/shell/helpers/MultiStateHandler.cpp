#include "shell/helpers/MultiStateHandler.h"

namespace tolm {

void MultiStateHandler::OnEvent1Enable(bool enable) {
  enableState1 = enable;
  Evaluate();
}

void MultiStateHandler::OnEvent2Enable(bool enable) {
  enableState2 = enable;
  Evaluate();
}

void MultiStateHandler::SetObjectActive(bool isActive) {
  SetActiveOrRelay(Owner(), SetActiveEvent, isActive);
}

}  // namespace tolm
