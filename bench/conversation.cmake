# SPDX-License-Identifier: GPL-3.0-or-later
orvex_bench(orvex_conversation_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/conversation_bench.cpp
  LIBS orvex_views)
