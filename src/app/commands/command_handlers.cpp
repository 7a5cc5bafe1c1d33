#include "app/commands/command_handlers.h"

namespace stepwright {

void CommandHandlers::On(int id, Handler handler, EnabledTest enabled) {
    m_handlers[id] = {std::move(handler), std::move(enabled)};
}

bool CommandHandlers::Has(int id) const { return m_handlers.count(id) != 0; }

bool CommandHandlers::IsEnabled(int id) const {
    auto it = m_handlers.find(id);
    return it != m_handlers.end() && (!it->second.enabled || it->second.enabled());
}

bool CommandHandlers::Run(int id) const {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    // A handler may replace handlers (or close the window that owns them), so
    // run a copy.
    Handler handler = it->second.handler;
    handler();
    return true;
}

}  // namespace stepwright
