# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread and Qt's threads need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AID_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AID_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AID_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${AID_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AID_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and the tools that run at build time go through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
