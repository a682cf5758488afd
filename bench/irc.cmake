# SPDX-License-Identifier: GPL-3.0-or-later
orvex_bench(irc_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/irc_bench.cpp
  LIBS orvex_irc)
