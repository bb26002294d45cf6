#pragma once

#include <future>
#include <memory>

#include "platform/ui/text/TextShaper.h"

using PangoContext = struct _PangoContext;

namespace tolm {

/// Loads its fonts in the background; the first text waits for them.
class PangoTextShaper : public TextShaper {
 public:
  PangoTextShaper();
  ShapedText Shape(const TextRequest& request) override;

 private:
  std::shared_future<std::shared_ptr<PangoContext>> context;
};

}  // namespace tolm
