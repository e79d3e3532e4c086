# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64, POSIX-threads flavour (for
# std::thread and std::mutex). Used for libjpeg-turbo, for Qt and for the program alike, so that
# all three are built with the same compiler and runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Without the cross pkg-config, CMake would find the Linux one and with it Linux's fontconfig.
set(PKG_CONFIG_EXECUTABLE x86_64-w64-mingw32-pkg-config CACHE FILEPATH "")

# Headers, libraries and CMake packages come from the Windows side; programs that run during the
# build (moc, rcc, uic, nasm) come from Linux.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The C and C++ runtimes linked in: the programs import only Windows' own DLLs, so that one .exe
# runs on its own (otherwise libgcc_s_seh-1.dll, libstdc++-6.dll and libwinpthread-1.dll would
# have to travel beside it).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
