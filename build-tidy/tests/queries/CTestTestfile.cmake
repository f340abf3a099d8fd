# CMake generated Testfile for 
# Source directory: /work/main/tests/queries
# Build directory: /work/main/build-tidy/tests/queries
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/queries/test_queries[1]_include.cmake")
include("/work/main/build-tidy/tests/queries/test_searchindex[1]_include.cmake")
