# CMake generated Testfile for 
# Source directory: /work/main/src/navigation
# Build directory: /work/main/build-tidy/src/navigation
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
