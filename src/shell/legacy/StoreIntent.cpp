/*
 * Fills the request from a store's data and one item number.
 */
#include "shell/legacy/StoreIntent.h"

namespace tolm {

StoreIntent StoreIntent::For(const Store& store, const std::string& itemNumber) {
  return {store.productLink + itemNumber, store.package, store.handlerClass};
}

}  // namespace tolm
