# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds the package. CPack's DEB generator quietly drops the library
# dependencies when dpkg-shlibdeps is missing, and the package then installs on any machine
# and fails to start there; so without the tools that find the dependencies, no package.
# Both tools are looked up on the PATH alone, so that a PATH without them counts as missing.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(MQ_DPKG_SHLIBDEPS dpkg-shlibdeps NO_CMAKE_SYSTEM_PATH)
    find_program(MQ_FILE file NO_CMAKE_SYSTEM_PATH)
    if(NOT MQ_DPKG_SHLIBDEPS OR NOT MQ_FILE)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps and file to find its library "
            "dependencies; as root run: apt-get install dpkg-dev file")
    endif()
    # A package names the person who answers for it; this project assumes no one.
    if(NOT CPACK_PACKAGE_CONTACT AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
        message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
            "-D MQ_PACKAGE_CONTACT=\"Your Name <your address>\"")
    endif()
endif()
