# SPDX-License-Identifier: GPL-3.0-or-later
orvex_bench(orvex_scrollback_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scrollback_bench.cpp
  # The stand-in window of the tests keeps the connection flags of events/.
  LIBS orvex_views orvex_events)
