#pragma once
// A file's bytes mapped read-only into memory: for a large file read in small scattered pieces (a
// font), where each piece through the file API would be a seek and a read of its own. Pages are read
// as they are touched. A file that cannot be mapped is read whole instead.

#include <cstddef>
#include <filesystem>
#include <string>

namespace bb {

class MappedFile {
public:
    // Maps `path`; on failure empty(), with the reason in `*error` (if given).
    explicit MappedFile(const std::filesystem::path& path, std::string* error = nullptr);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_data == nullptr; }

private:
    const void* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false; // else m_copy holds the bytes
    std::string m_copy;
};

} // namespace bb
