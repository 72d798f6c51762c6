// Program code that includes a header of the platform layer's own: built by
// the test platform_boundary, which passes when this does not compile.
#include "platform/private/shared.h"
