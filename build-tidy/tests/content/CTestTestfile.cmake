# CMake generated Testfile for 
# Source directory: /work/main/tests/content
# Build directory: /work/main/build-tidy/tests/content
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/content/test_content[1]_include.cmake")
add_test([=[build_demo_folder]=] "/work/main/build-tidy/bin/nurivox-builddb" "--out" "/work/main/build-tidy/demo" "--npm" "/work/main/data" "--voices" "--corpus" "/work/main/data/corpus")
set_tests_properties([=[build_demo_folder]=] PROPERTIES  FIXTURES_SETUP "demo_folder" _BACKTRACE_TRIPLES "/work/main/tests/content/CMakeLists.txt;12;add_test;/work/main/tests/content/CMakeLists.txt;0;")
