#include "platform/core/FileBytes.h"

#include <cstdio>
#include <memory>

namespace Engine {

bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
    out.clear();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    // The size is a hint: the file is read to its end whatever it says, so a file that grows or
    // shrinks meanwhile (or a pipe, which has no size) is still read whole.
    std::size_t hint = 0;
    std::error_code error;
    if (const auto size = std::filesystem::file_size(path, error); !error)
        hint = static_cast<std::size_t>(size);
    out.resize(hint + 1);
    std::size_t used = 0;
    for (;;) {
        used += std::fread(out.data() + used, 1, out.size() - used, file.get());
        if (used < out.size())
            break;
        out.resize(out.size() * 2);
    }
    const bool failed = std::ferror(file.get()) != 0;
    out.resize(failed ? 0 : used);
    return !failed;
}

}  // namespace Engine
