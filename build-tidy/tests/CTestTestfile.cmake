# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build-tidy/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("db")
subdirs("runtime")
subdirs("startup")
subdirs("content")
subdirs("queries")
subdirs("render")
subdirs("control")
subdirs("window")
subdirs("media")
