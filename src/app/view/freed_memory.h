#pragma once
// Gives memory the program has freed back to the system. glibc keeps freed
// blocks of its arenas (one per thread that allocated) resident for reuse;
// after a chart closes or a large picture is written that is tens of MB a
// user never gets back over an evening's editing.

namespace stepwright {

// Once control is back in the event loop, after the deferred deletes of the
// moment have run. Calls in the same turn are merged into one.
void ReturnFreedMemorySoon();

}  // namespace stepwright
