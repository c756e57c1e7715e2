/*
 * Gives a file's bytes as one read-only block, from a memory mapping when possible and otherwise
 * from a copy read whole; m_data and m_size describe either one, so callers see no difference.
 */
#include "engine/io/MappedFile.h"

#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bb {

MappedFile::MappedFile(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        // mmap refuses a length of zero, so an empty file takes the read below and ends with its
        // own error.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                m_data = at;
                m_size = static_cast<std::size_t>(info.st_size);
                m_mapped = true;
            }
        }
        ::close(fd);
    }
    if (m_mapped) return;
    // Not mappable (or not openable: the read says why).
    if (auto bytes = ReadWholeFile(path, error)) {
        m_copy = std::move(*bytes);
        if (!m_copy.empty()) {
            m_data = m_copy.data();
            m_size = m_copy.size();
        } else if (error != nullptr) {
            *error = path.string() + " is empty";
        }
    }
}

MappedFile::~MappedFile() {
    // A copy is freed by m_copy itself.
    if (m_mapped) ::munmap(const_cast<void*>(m_data), m_size);
}

} // namespace bb
