// Whole-file reading and writing for the builder. Failures throw ContentError.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ff::builder {

// Bytes by relative path.
using FileSet = std::map<std::string, std::string>;

std::string ReadFile(const std::filesystem::path& path);
// Creates the folders, and replaces the file in one move so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Every file below root/folder, relative to root and sorted. None when the folder is absent.
std::vector<std::string> ListFiles(const std::filesystem::path& root, std::string_view folder = "");
FileSet ReadFolder(const std::filesystem::path& root);
// Makes root/folder hold exactly those files whose paths begin with the folder. Equal files are left untouched.
void MirrorFolder(const std::filesystem::path& root, std::string_view folder, const FileSet& files);

}  // namespace ff::builder
