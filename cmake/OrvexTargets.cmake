# SPDX-License-Identifier: GPL-3.0-or-later
# Shared settings for every target of Orvex's own code.

function(orvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wnon-virtual-dtor -Wold-style-cast)
  if(ORVEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORVEX_SANITIZE STREQUAL "thread")
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  elseif(ORVEX_SANITIZE)
    # Without -fno-sanitize-recover a UBSan finding is only printed and the
    # test still passes.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Each library exposes only its own folder: the headers directly in the
# folder are linked into an include root of the library's own in the build
# tree (build/include-roots/orvex_irc/irc/*.h), and that root is the only
# include directory it exports. So "irc/X.h" is found only by code that
# links orvex_irc, and a nested library (settings/preferences inside
# settings/) stays out of the outer one's root. A header added to a folder
# is picked up at the next build (CONFIGURE_DEPENDS).
function(orvex_include_root target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${header_name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The folders outside the layers (tests, benchmarks, fuzz targets) see one
# another whole, through one root of links to those folders only; the
# libraries' headers still come only with the libraries they link.
function(orvex_unlayered_root target)
  set(root ${PROJECT_BINARY_DIR}/include-roots/unlayered)
  foreach(folder tests bench fuzz)
    if(NOT EXISTS ${root}/${folder})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# orvex_forbid_widgets(TARGET)
# For the libraries kept free of widgets (the conversation model, events/):
# their own sources see the stand-ins in cmake/widget-guard first, so that
# reaching any Qt Gui or Widgets header, as <QWidget>, <QtWidgets/QWidget> or
# through another header, stops the build with an #error. Qt's include root
# is a system folder on some distributions, so leaving the modules unlinked
# alone would not keep the <QtWidgets/...> spelling out.
set(ORVEX_WIDGET_GUARD ${CMAKE_CURRENT_LIST_DIR}/widget-guard)
function(orvex_forbid_widgets target)
  target_include_directories(${target} BEFORE PRIVATE ${ORVEX_WIDGET_GUARD})
endfunction()

# The guard works only while every Qt Gui and Widgets header includes the
# module's global header the stand-ins replace; a Qt that stops doing so
# fails here, at configure time, instead of letting widgets through.
function(orvex_check_widget_guard)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  foreach(spelling "<QWidget>" "<QtWidgets/QLabel>" "<QtGui/QColor>" "<QAction>")
    set(probe SOURCE_FROM_CONTENT probe.cpp "#include ${spelling}\n" NO_CACHE
      LINK_LIBRARIES Qt6::Widgets CXX_STANDARD 20)
    try_compile(unguarded ${probe})
    try_compile(guarded ${probe} CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${ORVEX_WIDGET_GUARD}")
    if(NOT unguarded OR guarded)
      message(FATAL_ERROR "cmake/widget-guard no longer stops #include ${spelling}")
    endif()
  endforeach()
endfunction()
orvex_check_widget_guard()

# orvex_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One library per folder (or per layer inside platform/); includes are
# written from the project root, e.g. #include "irc/IrcConnection.h".
function(orvex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  orvex_include_root(${name})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  orvex_warnings(${name})
endfunction()

# orvex_test(NAME SOURCES ... LIBS ... [ENV NAME=value ...] [SERIAL] [TIMEOUT s])
# One GoogleTest executable, registered as one CTest test per case. Every
# test runs with the offscreen Qt platform, and with XDG_CONFIG_HOME and
# XDG_DATA_HOME inside the build tree, so that a test that forgets to make
# its own folders still never touches the user's real settings; the session
# bus leads nowhere, so no test reaches the user's keyring or desktop.
function(orvex_test name)
  cmake_parse_arguments(ARG "SERIAL" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Threads::Threads)
  orvex_warnings(${name})
  orvex_unlayered_root(${name})
  set(tmp ${CMAKE_BINARY_DIR}/test-tmp)
  file(MAKE_DIRECTORY ${tmp}/default-config ${tmp}/default-data)
  # gtest_discover_tests flattens list-valued test properties, so the
  # environment is given through env(1) as the tests' launcher instead; it
  # then also holds while the test cases are listed.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;QT_QPA_PLATFORM=offscreen;ORVEX_TEST_TMP=${tmp};ORVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${tmp}/default-config;XDG_DATA_HOME=${tmp}/default-data;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/orvex-test-bus;${ARG_ENV}")
  # Labelled with the executable's name, so a pass can run some suites only.
  set(props TIMEOUT ${ARG_TIMEOUT} LABELS ${name})
  if(ARG_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${props})
endfunction()

# orvex_bench(NAME SOURCES ... LIBS ...)
function(orvex_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  orvex_warnings(${name})
  orvex_unlayered_root(${name})
endfunction()
