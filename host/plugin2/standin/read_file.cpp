#include "host/plugin2/standin/read_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/mman.h>
#include <sys/stat.h>

namespace dorv::standin {
namespace {

[[noreturn]] void fail(const std::string& name) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot read " + name);
}

/// One byte more than a regular file holds, so that the first read meets its end; a guess for a pipe.
std::size_t firstBufferSize(std::FILE* file) {
    struct stat status {};
    const bool known = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
    return known ? static_cast<std::size_t>(status.st_size) + 1 : std::size_t{64} * 1024;
}

/// A large buffer asks for huge pages: faulting it in by small ones takes several times as long as the reading.
std::string makeBuffer(std::size_t size) {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    std::string buffer;
    buffer.reserve(size);
    void* start = buffer.data();
    if (std::size_t length = size; std::align(HUGE_PAGE, HUGE_PAGE, start, length)) {
        madvise(start, length - length % HUGE_PAGE, MADV_HUGEPAGE);
    }
    buffer.resize(size);
    return buffer;
}

std::string readAll(std::FILE* file, const std::string& name) {
    std::string text = makeBuffer(firstBufferSize(file));
    std::size_t length = 0;
    while ((length += std::fread(text.data() + length, 1, text.size() - length, file)) == text.size()) {
        text.resize(2 * length);
    }
    if (std::ferror(file)) {
        fail(name);
    }
    text.resize(length);
    return text;
}

}  // namespace

std::string readFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        fail(path);
    }
    return readAll(file.get(), path);
}

std::string readStandardInput() {
    return readAll(stdin, "standard input");
}

}  // namespace dorv::standin
