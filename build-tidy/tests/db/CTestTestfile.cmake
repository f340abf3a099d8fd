# CMake generated Testfile for 
# Source directory: /work/main/tests/db
# Build directory: /work/main/build-tidy/tests/db
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-tidy/tests/db/test_db[1]_include.cmake")
