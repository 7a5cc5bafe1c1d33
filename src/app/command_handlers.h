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

    // Replaces an earlier handler of the same command.
    void On(int id, Handler handler);
    bool Has(int id) const;
    // Runs the handler; false when there is none.
    bool Run(int id) const;

private:
    std::map<int, Handler> handlers_;
};

}  // namespace stepwright
