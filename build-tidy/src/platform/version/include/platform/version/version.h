#pragma once

// Made by CMake from project(VERSION) and the release letter.
namespace nurivox {

inline constexpr const char* VersionText = "2.09.08A";

} // namespace nurivox
