/*
 * On glibc a zero-delay timer trims the heap once for however many requests; elsewhere requests do
 * nothing.
 */
#include "app/view/freed_memory.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace stepwright {

namespace {
bool g_pending = false;
}

void ReturnFreedMemorySoon() {
#ifdef __GLIBC__
    if (g_pending) return;
    g_pending = true;
    QTimer::singleShot(0, [] {
        g_pending = false;
        malloc_trim(0);
    });
#endif
}

}  // namespace stepwright
