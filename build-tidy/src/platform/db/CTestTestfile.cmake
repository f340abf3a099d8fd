# CMake generated Testfile for 
# Source directory: /work/main/src/platform/db
# Build directory: /work/main/build-tidy/src/platform/db
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
