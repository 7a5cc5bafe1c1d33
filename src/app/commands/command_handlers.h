#pragma once
// The commands one object answers, by command number. The view, the document,
// the frames and the application each hold one; a command goes to the first
// of them in routing order that has a handler (view, document, frame,
// application). Later features add their handlers with On().

#include <functional>
#include <map>

namespace stepwright {

class CommandHandlers {
public:
    using Handler = std::function<void()>;
    using EnabledTest = std::function<bool()>;

    // Replaces an earlier handler of the same command. With `enabled`, the
    // command is greyed while it answers false.
    void On(int id, Handler handler, EnabledTest enabled = nullptr);
    bool Has(int id) const;
    // Whether menus show the command as available: it has a handler that is
    // not greyed.
    bool IsEnabled(int id) const;
    // Runs the handler; false when there is none.
    bool Run(int id) const;

private:
    struct Entry {
        Handler handler;
        EnabledTest enabled;
    };
    std::map<int, Entry> m_handlers;
};

}  // namespace stepwright
