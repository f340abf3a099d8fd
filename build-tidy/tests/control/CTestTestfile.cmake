# CMake generated Testfile for 
# Source directory: /work/main/tests/control
# Build directory: /work/main/build-tidy/tests/control
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/control/test_control[1]_include.cmake")
