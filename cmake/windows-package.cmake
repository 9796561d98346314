# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer (NSIS, per user) and the portable zip, both made by
# `cpack -G "NSIS;ZIP"` in the Windows build. Included from the root
# CMakeLists.txt's WIN32 branch.

# Text files with CRLF, so that any Notepad shows their lines.
set(TAVREL_WINDOWS_TEXT ${PROJECT_BINARY_DIR}/packaging/windows)
set(TAVREL_VERSION ${PROJECT_VERSION})
foreach(pair "packaging/windows/README.txt.in=README.txt" "LICENSE=LICENSE.txt"
             "LICENSES/MIT.txt=licenses/MIT.txt"
             "LICENSES/LicenseRef-Phrase-Set.txt=licenses/LicenseRef-Phrase-Set.txt"
             "LICENSES/LicenseRef-CMU-Sphinx.txt=licenses/LicenseRef-CMU-Sphinx.txt")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(${PROJECT_SOURCE_DIR}/${from} ${TAVREL_WINDOWS_TEXT}/${to} @ONLY NEWLINE_STYLE CRLF)
endforeach()

# Everything in one folder: the installer's and the zip's layout alike.
install(TARGETS tavrel RUNTIME DESTINATION .)
install(FILES ${TAVREL_WINDOWS_TEXT}/README.txt ${TAVREL_WINDOWS_TEXT}/LICENSE.txt
              ${PROJECT_SOURCE_DIR}/examples/demo.trace DESTINATION .)
install(DIRECTORY ${TAVREL_WINDOWS_TEXT}/licenses DESTINATION .)

# CPack looks for NSIS.template.in on the module path before its own.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VENDOR "The Rondel Tavrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Type and point with a joystick, for people who cannot use a keyboard")
# Else CPack names CMake's own licence.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Rondel Tavrel")
# Unversioned: a new version replaces the old one's entry.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Rondel Tavrel")
set(CPACK_NSIS_DISPLAY_NAME "Rondel Tavrel")
set(CPACK_NSIS_PACKAGE_NAME "Rondel Tavrel")
set(CPACK_PACKAGE_FILE_NAME tavrel-${PROJECT_VERSION}-win64)
# For the test, which finds them there (CPack leaves its own name changed).
set(TAVREL_WINDOWS_PACKAGE ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/win/tavrel-128.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_STRIP_FILES ON)
include(CPack)
