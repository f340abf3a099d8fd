# CMake generated Testfile for 
# Source directory: /work/main/tests/runtime
# Build directory: /work/main/build-tidy/tests/runtime
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/runtime/test_runtime[1]_include.cmake")
