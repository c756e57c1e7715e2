/*
 * Gives file tests a private folder on disk and short helpers to write and read whole files in it.
 * The folder lives exactly as long as its TempFolder object, so paths taken from it must not be
 * used after that.
 */
#pragma once
// A fresh, empty folder under the system temp folder, removed with everything in it afterwards.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bb::test {

class TempFolder {
public:
    TempFolder() {
        // Null when no test is running, in which case the name goes without the test's.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "bugbound-io-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
        if (info != nullptr) name += std::string("-") + info->name();
        // Parameterised tests have a slash in their name, which would otherwise nest folders.
        for (char& c : name)
            if (c == '/') c = '_';
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, as a destructor must.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    // The unnamed stream closes at the end of the statement, so the text is on disk on return.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace bb::test
