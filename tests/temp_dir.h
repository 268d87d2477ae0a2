// A fresh temporary folder for one test, removed with everything in it afterwards, and the bytes of a file in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace zenvi::testing {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "zenvi-test")
        : path_(std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(std::random_device{}()) + "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file as it lies on disk ("" when it cannot be read).
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zenvi::testing
