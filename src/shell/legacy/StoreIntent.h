#pragma once

#include <string>

namespace tolm {

/// The request that opens the app's page in a headset maker's own store app.
struct StoreIntent {
  struct Store {
    std::string productLink;  ///< A product's item number completes it.
    std::string package;
    std::string handlerClass;
  };

  static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

  std::string address;
  std::string package;
  std::string handlerClass;
  std::string category = "android.intent.category.DEFAULT";
  int flags = FLAG_ACTIVITY_NEW_TASK;

  static StoreIntent For(const Store& store, const std::string& itemNumber);
};

}  // namespace tolm
