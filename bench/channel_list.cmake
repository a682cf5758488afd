# SPDX-License-Identifier: GPL-3.0-or-later
orvex_bench(orvex_channel_list_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/channel_list_bench.cpp
  LIBS orvex_shell)
