# The computer opponent: a headless player of the duel over the real sockets (Qt Core and
# Qt Network, no widgets). The library is what the tests drive in process; the program is the
# small main around it that the game starts for "Duel the computer".
add_library(vexmoor_opponent STATIC
  opponent/tactics.cpp opponent/tactics.h
  opponent/opponent.cpp opponent/opponent.h
  opponent/opponentoptions.cpp opponent/opponentoptions.h
  opponent/unixsignals.cpp opponent/unixsignals.h)
target_include_directories(vexmoor_opponent PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vexmoor_opponent PUBLIC vexmoor_net)

add_executable(vexmoor-opponent opponent/main.cpp)
target_link_libraries(vexmoor-opponent PRIVATE vexmoor_opponent)
