# CMake generated Testfile for 
# Source directory: /work/main/tests/window
# Build directory: /work/main/build-tidy/tests/window
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/window/test_window_units[1]_include.cmake")
include("/work/main/build-tidy/tests/window/test_window[1]_include.cmake")
include("/work/main/build-tidy/tests/window/test_steps[1]_include.cmake")
