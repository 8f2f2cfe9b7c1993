# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu

# The Debian package: cmake --build build --target package. Its Depends are
# computed from the libraries the program links (dpkg-shlibdeps) plus what
# it loads at run time.

set(TOOLBOX_PACKAGE_MAINTAINER "Tovu <tovu@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

# Debian's copyright file: the licences in the machine-readable format, with
# each licence text indented one space and its empty lines written " .".
function(toolbox_debian_license_text file out)
    file(READ ${file} text)
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(result "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" stripped)
        if(stripped STREQUAL "")
            string(APPEND result " .\n")
        else()
            string(APPEND result " ${line}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" result "${result}")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

toolbox_debian_license_text(${PROJECT_SOURCE_DIR}/LICENSE TOOLBOX_MIT_TEXT)
set(TOOLBOX_FONT_COPYRIGHT "")
set(TOOLBOX_ARPHIC_LICENSE "")
if(TOOLBOX_BUNDLE_FONT)
    set(TOOLBOX_FONT_COPYRIGHT [[

Files: resources/fonts/toolbox-song.ttf
Copyright: 1994-1999 Arphic Technology Co., Ltd.
           2003-2007 Arne Goetje <arne@ubuntu.com>
License: Arphic-1999
Comment: A subset of AR PL UMing CN cut by the build (resources/fonts/make_ui_font.py)
 and compiled into usr/bin/tovu-toolbox: only the glyphs of the characters the
 program shows, renamed "AR PL UMing Toolbox", outlines, bitmaps and metrics
 unchanged. The licence text is also in ARPHICPL.TXT beside this file.]])
    toolbox_debian_license_text(${PROJECT_SOURCE_DIR}/LICENSES/Arphic-1999.txt arphic)
    set(TOOLBOX_ARPHIC_LICENSE "\nLicense: Arphic-1999\n${arphic}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)

find_program(TOOLBOX_GZIP gzip REQUIRED)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
    OUTPUT ${changelog_gz}
    COMMAND ${TOOLBOX_GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${changelog_gz}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR Tovu)
set(CPACK_PACKAGE_CONTACT "${TOOLBOX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toolbox for microcontroller programmers, with four small games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
A seven-segment code calculator: light the segments of an LED digit, wire
them to port lines, choose common cathode or common anode, and get the port
byte in binary, decimal and hexadecimal, or a whole digit table as C source.
The main window also holds a seven-segment clock and a key-code panel, and
opens an About window and four games: falling blocks, a number-guessing game,
a sliding-number puzzle with best times and five in a row.
.
Typed keys show their X11 keysym, Linux input code, USB HID usage and PS/2
scan codes. Digit tables copy as C arrays, for Keil C51, SDCC and avr-gcc, as
assembler DB lines, a Verilog case or hex, and re-map to other wiring; the
same tables come from the command line (segcode, segdecode, segmap) for
build scripts.
.
Its tools menu opens four more windows, each also a subcommand: timer
reloads, baud rates and busy-wait delays for 8051, STC, AVR and STM32 with
ready code (timer, baud, delay); dot-matrix glyphs, pictures and GB2312 font
libraries as byte arrays for LCDs and OLEDs (glyph, image); the CRC catalogue
and checksums, with identification of an unknown CRC and code for the target
(crc, sum); and 7-, 14- and 16-segment fonts in the bit orders of display
driver chips.
.
The user interface is in Simplified Chinese.]])
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 platform
# plugin, and Qt's own translations of its standard dialogs.
set(depends "qt6-qpa-plugins")
if(NOT TOOLBOX_BUNDLE_FONT)
    # Without the compiled-in face the Chinese texts need an installed one.
    string(APPEND depends ", fonts-arphic-uming | fonts-noto-cjk")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
