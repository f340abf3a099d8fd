# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build-tidy
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src/platform/version")
subdirs("src/platform/error")
subdirs("src/platform/db")
subdirs("src/platform/runtime")
subdirs("src/ui")
subdirs("src/command")
subdirs("src/startup")
subdirs("src/queries")
subdirs("src/render")
subdirs("src/voice")
subdirs("src/control")
subdirs("src/navigation")
subdirs("tools")
subdirs("src/platform/web")
subdirs("src/platform/media")
subdirs("src/window")
subdirs("app")
subdirs("tests")
subdirs("bench")
