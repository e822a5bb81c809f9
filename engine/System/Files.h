#pragma once

#include <string>
#include <string_view>

/// Whole-file access. Whatever can fail throws `std::system_error`.
namespace Engine::Files {

/// Joins with the platform's separator and normalises nothing.
std::string Join(std::string_view folder, std::string_view name);

bool Exists(const std::string& path);

std::string Read(const std::string& path);

/// Creates or replaces the file so that a crash or a full disk leaves either the old or the new contents, whole.
void WriteSafely(const std::string& path, std::string_view contents);

void Rename(const std::string& from, const std::string& to);

void Remove(const std::string& path);

/// Creates the folder and its parents where they are missing.
void CreateFolder(const std::string& path);

}  // namespace Engine::Files
