// A test's own context of one kind, installed over the program's for as long as it
// lives; renew() puts a fresh one in its place, for the next case of a table. The
// program's comes back untouched when it goes.
#pragma once

#include <optional>

#include "host/installed_context.h"

namespace ts {

template <class Context>
class FreshContext {
public:
    FreshContext() { renew(); }

    void renew() {
        owned_.reset();   // the program's is installed again before the fresh one goes over it
        owned_.emplace();
    }

private:
    std::optional<OwnedContext<Context>> owned_;
};

}  // namespace ts
