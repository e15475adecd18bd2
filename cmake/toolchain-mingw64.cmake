# toolchain-mingw64.cmake - cross build for 64-bit Windows with Debian's mingw-w64 (the
# posix thread flavour, whose C++ runtime has std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TVL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TVL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TVL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TVL_MINGW_TRIPLET}-windres)

# Headers and libraries come from the cross sysroot only; programs (python, the code
# generators) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TVL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtimes linked in, so that a program needs no DLL but the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")

# zlib linked in as well (FindZLIB would take the import library of zlib1.dll).
set(ZLIB_USE_STATIC_LIBS ON)

# Tests and tools run under Wine on this machine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
