#pragma once

namespace tolm {

class AutoPlayTypeClass {
 public:
  /// Why a film started by itself.
  enum class AutoPlayType { Category, Recommended };
};

inline const char* NameOf(AutoPlayTypeClass::AutoPlayType type) {
  return type == AutoPlayTypeClass::AutoPlayType::Category ? "Category" : "Recommended";
}

}  // namespace tolm
