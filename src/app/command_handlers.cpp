#include "app/command_handlers.h"

namespace stepwright {

void CommandHandlers::On(int id, Handler handler) { handlers_[id] = std::move(handler); }

bool CommandHandlers::Has(int id) const { return handlers_.count(id) != 0; }

bool CommandHandlers::Run(int id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    // A handler may replace handlers (or close the window that owns them), so
    // run a copy.
    Handler handler = it->second;
    handler();
    return true;
}

}  // namespace stepwright
