# The About window, in a library of its own that the shell links.
add_library(about STATIC
    ${CMAKE_CURRENT_LIST_DIR}/frmabout.cpp ${CMAKE_CURRENT_LIST_DIR}/frmabout.h
)
target_include_directories(about PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(about PUBLIC platform)
target_link_libraries(shell PUBLIC about)
