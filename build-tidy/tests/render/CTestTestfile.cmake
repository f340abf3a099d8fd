# CMake generated Testfile for 
# Source directory: /work/main/tests/render
# Build directory: /work/main/build-tidy/tests/render
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/render/test_render[1]_include.cmake")
include("/work/main/build-tidy/tests/render/test_rowcommand[1]_include.cmake")
include("/work/main/build-tidy/tests/render/test_pagemaker[1]_include.cmake")
