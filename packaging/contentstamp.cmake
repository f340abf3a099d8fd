# Writes OUT: the package's version and the stamp of the content it carries
# (the one scripts/make-program-folder.sh leaves in CONTENT, if any).
set(stamp "")
if(EXISTS "${CONTENT}/.content-stamp")
  file(READ "${CONTENT}/.content-stamp" stamp)
  string(STRIP "${stamp}" stamp)
endif()
set(text "${VERSION} ${stamp}\n")
# Written only when it changes, so that an install copies nothing new for nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUT}" "${text}")
endif()
