#pragma once
// Reading the ticket and card stores from the program folder, once a run.
#include <functional>

#include "core/app_dir.h"
#include "core/shared_state.h"

namespace tallyhall {

// Reads Cardarray.txt and Card75array.txt into the state unless already read;
// `dot` runs each time the loading splash should gain a dot, and `next`
// when the second store begins. Throws StartupError.
void readStoreFiles(SharedState &s, const AppDir &dir, const std::function<void()> &dot,
                    const std::function<void()> &next);

}  // namespace tallyhall
