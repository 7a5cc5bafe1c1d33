#include "app/command_handlers.h"

namespace stepwright {

void CommandHandlers::On(int id, Handler handler, EnabledTest enabled) {
    handlers_[id] = {std::move(handler), std::move(enabled)};
}

bool CommandHandlers::Has(int id) const { return handlers_.count(id) != 0; }

bool CommandHandlers::IsEnabled(int id) const {
    auto it = handlers_.find(id);
    return it != handlers_.end() && (!it->second.enabled || it->second.enabled());
}

bool CommandHandlers::Run(int id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    // A handler may replace handlers (or close the window that owns them), so
    // run a copy.
    Handler handler = it->second.handler;
    handler();
    return true;
}

}  // namespace stepwright
