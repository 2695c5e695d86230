// The two calls of the file code that each system makes its own way (files.cpp on Linux,
// files_windows.cpp on Windows), for the part both share (folder_listing.cpp).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zr::detail {

// `folder`/`name`, or `name` alone in the current folder ("" or ".").
std::string Join(const std::string& folder, std::string_view name);
// Names of the regular files of a folder, sorted so every search gives the same order.
std::vector<std::string> RegularFileNames(const std::string& folder);

}  // namespace zr::detail
