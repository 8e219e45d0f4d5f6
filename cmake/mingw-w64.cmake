# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads flavour, which has
# the whole C++ standard library). The programs run through Wine where the build runs them:
# test discovery, CTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked: the .exe files run without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian installs the Wine loader off PATH. Every program runs in a Wine prefix of the build
# tree's own, made on first use and thrown away with the build tree, never in the user's.
set(ZR9_WINE /usr/lib/wine/wine64)
set(ZR9_WINESERVER /usr/lib/wine/wineserver)
set(ZR9_WINE_ENVIRONMENT
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    WINEDEBUG=-all
    # No offers to install Mono or Gecko into the prefix.
    WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env ${ZR9_WINE_ENVIRONMENT} ${ZR9_WINE})

# What the build machine has but the target lacks: see the find modules there.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)
