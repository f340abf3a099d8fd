# CMake generated Testfile for 
# Source directory: /work/main/tests/startup
# Build directory: /work/main/build-tidy/tests/startup
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/startup/test_startup[1]_include.cmake")
