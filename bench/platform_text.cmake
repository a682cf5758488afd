# SPDX-License-Identifier: GPL-3.0-or-later
orvex_bench(platform_text_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_text_bench.cpp
  LIBS orvex_platform_text)
