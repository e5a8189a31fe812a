// Compiles the precompiled headers (cmake/CandyModules.cmake) that the other targets reuse.
