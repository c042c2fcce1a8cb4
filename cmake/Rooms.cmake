# One library per room of src/, each seeing only the rooms it may use.
#
# Sources include headers by room ("game/Level.h"), so a room's headers are
# offered through an include root of its own: build/rooms/<room>/<room> links
# to src/<room>, and only a library that links the room's library gets that
# root. A header from a room the layers forbid (game including render, say) is
# then not found, and the build stops there.
#
#   app -> menu, editor, audio, pad -> render -> game
#   app -> store -> game
#
# audio, pad and editor sit beside menu and render (pad uses game alone);
# The store (the player's files) sits between app and game, beside the
# editor's model, whose level writer it uses; game knows none of them.

set(ZORVEX_ROOMS_DIR ${CMAKE_BINARY_DIR}/rooms)

# The include root of one room, made once at configure time.
function(zorvex_room_root room out)
  set(root ${ZORVEX_ROOMS_DIR}/${room})
  if(NOT EXISTS ${root}/${room})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${room} ${root}/${room} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# zorvex_room(<target> <room> [INTERFACE] SOURCES ... USES ...): a library of
# the room's sources that offers the room's headers and links the rooms it uses.
function(zorvex_room target room)
  cmake_parse_arguments(ARG "INTERFACE" "" "SOURCES;USES" ${ARGN})
  zorvex_room_root(${room} root)
  if(ARG_INTERFACE)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_USES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    target_compile_options(${target} PRIVATE ${ZORVEX_WARNINGS})
  endif()
endfunction()
