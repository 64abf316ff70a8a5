# cpack -G DEB: the installed files as vantorel_VERSION_ARCH.deb. dpkg-shlibdeps (dpkg-dev)
# works out the libraries the program links; libansilove is only recommended, since the
# program opens it when it draws a picture.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/src/console/version.h VANTOREL_VERSION_LINES
     REGEX "kVersion(Major|Minor) = ")
string(REGEX REPLACE ".*kVersionMajor = \"([0-9]+)\".*kVersionMinor = \"([0-9]+)\".*" "\\1.\\2"
       VANTOREL_VERSION "${VANTOREL_VERSION_LINES}")
if(NOT VANTOREL_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "cannot read the version from src/console/version.h")
endif()

set(VANTOREL_MAINTAINER "Vantorel developers <vantorel@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${VANTOREL_VERSION})
set(CPACK_PACKAGE_CONTACT ${VANTOREL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor for BBS colour text art")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A keyboard-driven editor for the colour text art of bulletin-board systems:"
  "code page 437 characters in the 16 colours of the PC text mode, saved as ANSI,"
  "Binary, ASCII or pipe-code files with their SAUCE credits. It also converts"
  "files and draws them as PNG pictures.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libansilove1)
include(CPack)
