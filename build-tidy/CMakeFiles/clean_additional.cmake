# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "src/platform/media/CMakeFiles/nurivox_media_autogen.dir/AutogenUsed.txt"
  "src/platform/media/CMakeFiles/nurivox_media_autogen.dir/ParseCache.txt"
  "src/platform/media/nurivox_media_autogen"
  "src/platform/web/CMakeFiles/nurivox_web_autogen.dir/AutogenUsed.txt"
  "src/platform/web/CMakeFiles/nurivox_web_autogen.dir/ParseCache.txt"
  "src/platform/web/nurivox_web_autogen"
  "src/ui/CMakeFiles/nurivox_ui_autogen.dir/AutogenUsed.txt"
  "src/ui/CMakeFiles/nurivox_ui_autogen.dir/ParseCache.txt"
  "src/ui/nurivox_ui_autogen"
  "src/window/CMakeFiles/nurivox_window_autogen.dir/AutogenUsed.txt"
  "src/window/CMakeFiles/nurivox_window_autogen.dir/ParseCache.txt"
  "src/window/nurivox_window_autogen"
  )
endif()
