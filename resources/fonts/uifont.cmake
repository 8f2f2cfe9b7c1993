# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu

# The program's own cut of the Song face: the glyphs of the characters its
# sources show, taken from the installed AR PL UMing (see make_ui_font.py).
# Asked for with TOOLBOX_BUNDLE_FONT, it is built or the configuration fails.

# The face, found through fontconfig unless given.
set(TOOLBOX_UMING_FONT "" CACHE FILEPATH "AR PL UMing font file to cut the program's face from")
set(TOOLBOX_UMING_INDEX "" CACHE STRING "Index of the face in TOOLBOX_UMING_FONT (empty: from fontconfig, else 0)")
if(NOT TOOLBOX_UMING_FONT)
    find_program(TOOLBOX_FC_MATCH fc-match)
    if(TOOLBOX_FC_MATCH)
        # fc-match always answers, with its nearest face when UMing is absent:
        # only a face of that family counts.
        execute_process(COMMAND ${TOOLBOX_FC_MATCH} -f "%{file}\\n%{index}\\n%{family}" "AR PL UMing CN"
                        OUTPUT_VARIABLE match RESULT_VARIABLE match_status ERROR_QUIET)
        string(REPLACE "\n" ";" match "${match}")
        list(LENGTH match match_length)
        if(match_status EQUAL 0 AND match_length EQUAL 3)
            list(GET match 2 match_family)
            if(match_family MATCHES "AR PL UMing")
                list(GET match 0 TOOLBOX_UMING_FONT)
                list(GET match 1 fc_index)
                if(TOOLBOX_UMING_INDEX STREQUAL "")
                    set(TOOLBOX_UMING_INDEX ${fc_index})
                endif()
            endif()
        endif()
    endif()
endif()
if(TOOLBOX_UMING_INDEX STREQUAL "")
    set(TOOLBOX_UMING_INDEX 0)
endif()
if(NOT TOOLBOX_UMING_FONT OR NOT EXISTS "${TOOLBOX_UMING_FONT}")
    message(FATAL_ERROR
        "TOOLBOX_BUNDLE_FONT is ON but fontconfig finds no AR PL UMing face: install "
        "fonts-arphic-uming (and fontconfig), or name the file with -DTOOLBOX_UMING_FONT=PATH, "
        "or configure with -DTOOLBOX_BUNDLE_FONT=OFF to draw from the installed CJK fonts.")
endif()

# A Python with fontTools. The system's comes first: a user's own Python
# seldom has it.
set(TOOLBOX_FONT_PYTHON "" CACHE FILEPATH "Python 3 with fontTools, to cut the program's face")
if(NOT TOOLBOX_FONT_PYTHON)
    foreach(candidate /usr/bin/python3 python3)
        find_program(toolbox_python_candidate ${candidate} NO_CACHE)
        if(toolbox_python_candidate)
            execute_process(COMMAND ${toolbox_python_candidate} -c "import fontTools.subset"
                            RESULT_VARIABLE has_fonttools OUTPUT_QUIET ERROR_QUIET)
            if(has_fonttools EQUAL 0)
                set(TOOLBOX_FONT_PYTHON ${toolbox_python_candidate} CACHE FILEPATH "" FORCE)
                break()
            endif()
        endif()
        unset(toolbox_python_candidate)
    endforeach()
endif()
if(NOT TOOLBOX_FONT_PYTHON)
    message(FATAL_ERROR
        "TOOLBOX_BUNDLE_FONT is ON but no Python 3 with fontTools was found: install "
        "python3-fonttools, or name one with -DTOOLBOX_FONT_PYTHON=PATH, or configure "
        "with -DTOOLBOX_BUNDLE_FONT=OFF to draw from the installed CJK fonts.")
endif()
message(STATUS "Cutting the program's Song face from ${TOOLBOX_UMING_FONT}, face ${TOOLBOX_UMING_INDEX}")

# Every subsystem's sources but this folder's.
set(font_dirs ${TOOLBOX_SUBDIRS})
list(REMOVE_ITEM font_dirs resources)
set(font_sources "")
foreach(dir IN LISTS font_dirs)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND font_sources ${dir_sources})
endforeach()
list(TRANSFORM font_dirs PREPEND ${PROJECT_SOURCE_DIR}/)
set(font_file ${CMAKE_CURRENT_BINARY_DIR}/fonts/toolbox-song.ttf)
add_custom_command(
    OUTPUT ${font_file}
    COMMAND ${TOOLBOX_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts/make_ui_font.py
            ${TOOLBOX_UMING_FONT} ${TOOLBOX_UMING_INDEX} "AR PL UMing Toolbox" ${font_file} ${font_dirs}
    DEPENDS fonts/make_ui_font.py ${font_sources}
    COMMENT "Cutting the program's Song face from AR PL UMing"
    VERBATIM)
# Stored uncompressed: the font database then reads the face in place.
add_library(uifont OBJECT)
target_link_libraries(uifont PRIVATE Qt6::Core)
qt_add_resources(uifont ui_font PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
                 FILES ${font_file} OPTIONS --no-compress)

# The face's licence travels with every copy of the program.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/Arphic-1999.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ARPHICPL.TXT)
configure_file(${PROJECT_SOURCE_DIR}/LICENSES/Arphic-1999.txt ${CMAKE_CURRENT_BINARY_DIR}/fonts/ARPHICPL.TXT COPYONLY)
