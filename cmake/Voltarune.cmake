# Helpers every layer's CMakeLists uses, so a library or a test is declared in one line.

# voltarune_rerun_moc_on_new_files(TARGET SOURCES): a file added to a globbed folder of an existing build gets its
# moc. The glob reruns the configuration; when the list of files has changed, the code generator's stamp goes, so
# the next build runs it again (it would otherwise only rerun for a change in a file it read before).
function(voltarune_rerun_moc_on_new_files name sources)
  set(listed_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt)
  string(JOIN "\n" listed ${sources})
  set(previous "")
  if(EXISTS ${listed_file})
    file(READ ${listed_file} previous)
  endif()
  if(NOT previous STREQUAL listed)
    file(WRITE ${listed_file} "${listed}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# voltarune_library(NAME SOURCES... DEPS ...): a static library of one layer or topic area.
function(voltarune_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC voltarune_qt ${ARG_DEPS} PRIVATE voltarune_warnings)
  target_precompile_headers(${name} REUSE_FROM voltarune_pch)
  voltarune_rerun_moc_on_new_files(${name} "${ARG_SOURCES}")
endfunction()

# voltarune_test(NAME SOURCES... DEPS ... [PARTS FUNCTION:TAG...]): one Qt Test executable registered with CTest,
# run headless. With PARTS it is registered once for each row named instead, as NAME_TAG, so that a long table runs
# side by side on several cores and no one test runs long.
function(voltarune_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE voltarune_qt voltarune_qttest ${ARG_DEPS} voltarune_test_support voltarune_warnings)
  target_precompile_headers(${name} REUSE_FROM voltarune_test_pch)
  # A test file includes its own moc output, so the target's moc collection is nearly always empty: loading the
  # precompiled header would be most of its compile time.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  set(tests ${name})
  if(ARG_PARTS)
    set(tests "")
    foreach(part IN LISTS ARG_PARTS)
      string(REGEX REPLACE "^.*:" "" tag "${part}")
      add_test(NAME ${name}_${tag} COMMAND ${name} ${part})
      list(APPEND tests ${name}_${tag})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QT_LOGGING_RULES=qt.qpa.*=false"
    TIMEOUT 300)
endfunction()

# voltarune_area_test(NAME DEPS ...): one executable of every test_*.cpp in the calling folder; each file
# registers its test class with VOLTARUNE_TEST_CLASS (tests/support/TestMain.h), so a new file needs no edit here.
function(voltarune_area_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  # An area whose windows are still to come has no tests yet; the glob above builds it once they appear.
  if(NOT sources)
    return()
  endif()
  voltarune_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS} voltarune_test_main)
  voltarune_rerun_moc_on_new_files(${name} "${sources}")
endfunction()
