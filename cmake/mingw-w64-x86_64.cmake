# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, which std::thread needs). A static Qt for the same target is added
# with -DCMAKE_PREFIX_PATH=<its prefix> and -DQT_HOST_PATH=/usr, whose moc,
# rcc and uic run here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One .exe with no DLL beside it: the C and C++ runtimes and winpthread too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# The tests run under wine.
find_program(TESSOMIR_WINE NAMES wine64 wine)
if(TESSOMIR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSOMIR_WINE})
endif()
