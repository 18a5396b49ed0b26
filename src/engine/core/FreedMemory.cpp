/*
 * Trims glibc's heap on request, and does nothing with other C libraries.
 */
#include "engine/core/FreedMemory.h"

#include <malloc.h>

namespace ribbon {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace ribbon
