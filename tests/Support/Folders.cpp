/*
 * Supplies the build's folder paths and a temporary folder that lives as long as its object.
 */
#include "tests/Support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

namespace fs = std::filesystem;

std::string SourceFolder() {
    return SOURCE_FOLDER;
}

std::string BakedFolder() {
    return BAKED_FOLDER;
}

TemporaryFolder::TemporaryFolder() : _path((fs::temp_directory_path() / "vellomoor-XXXXXX").string()) {
    // Replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Passing an error code keeps remove_all from reporting failures by throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    const fs::path file = fs::path(_path) / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes here, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

}  // namespace Testing
