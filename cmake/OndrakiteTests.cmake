# ondrakite_test(NAME SOURCES... LIBS ... [QT])
# A GoogleTest program beside its code. Core tests use a plain main; QT tests use the
# offscreen QApplication main of testing/.
function(ondrakite_test name)
  if(NOT ONDRAKITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} ondrakite_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen"
          "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testing/lsan.supp:print_suppressions=0"
          "ASAN_OPTIONS=detect_leaks=1"
          "ONDRAKITE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "ONDRAKITE_BUILD_ROOT=${ONDRAKITE_ROOT}")
  # The environment is set by a script of its own after discovery: gtest_discover_tests (CMake
  # 3.25) splits a list-valued property, and each test would keep only the first variable.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  set(env_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${env_script}" "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_script}")
endfunction()
