# CMake generated Testfile for 
# Source directory: /work/main/src/platform/error
# Build directory: /work/main/build-tidy/src/platform/error
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
