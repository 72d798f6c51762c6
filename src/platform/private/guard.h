// The headers of src/platform/private are the platform layer's own: its
// parts, its backends, and the tests and tools that look inside it see them
// (the build's lexitut_platform_private gives them LEXITUT_PLATFORM_PRIVATE).
// Program code sees the platform through the headers of src/platform only,
// so one of these included there stops the build.
#pragma once
#ifndef LEXITUT_PLATFORM_PRIVATE
#error \
    "a header of the platform layer's own: program code includes only the headers of src/platform"
#endif
