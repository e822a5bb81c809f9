#pragma once

#include <string>

namespace Testing {

/// The root of the checkout.
std::string SourceFolder();
std::string BakedFolder();

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Writes a file below the folder and answers its full path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

}  // namespace Testing
