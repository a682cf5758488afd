# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end flood benchmark: the real main window against a flood server
# of its own. Run build/bench/orvex_flood_bench [N]; python3 must be on PATH.
add_executable(orvex_flood_bench
  ${CMAKE_CURRENT_LIST_DIR}/flood/flood_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood/FloodServer.cpp)
target_link_libraries(orvex_flood_bench PRIVATE orvex_shell Threads::Threads)
orvex_unlayered_root(orvex_flood_bench)
target_compile_definitions(orvex_flood_bench PRIVATE
  ORVEX_FLOOD_SERVER_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/flood/flood_server.py")
orvex_warnings(orvex_flood_bench)
