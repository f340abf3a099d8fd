# CMake generated Testfile for 
# Source directory: /work/main/tests/media
# Build directory: /work/main/build-tidy/tests/media
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/media/test_player[1]_include.cmake")
