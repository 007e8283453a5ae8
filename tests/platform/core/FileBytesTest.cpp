#include "platform/core/FileBytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::ReadFileBytes;

// Files are read whole whatever size the file system reports: exact sizes, an empty file, a file
// larger than one read, and a file that reports no size at all but has content (the kernel's).
TEST(FileBytesTest, ReadsWholeFilesAndFailsOnWhatCannotBeRead) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tiletube_bytes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        std::string content;
    };
    std::string large(3 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 131 % 251);
    const std::vector<Case> cases = {
        {"empty", ""}, {"one byte", "x"}, {"with zeros", std::string("a\0b", 3)}, {"large", large}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / c.name;
        std::ofstream(path, std::ios::binary) << c.content;
        std::vector<std::uint8_t> bytes{1, 2, 3};
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content);
    }

    std::vector<std::uint8_t> status;
    ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0u);
    ASSERT_TRUE(ReadFileBytes("/proc/self/status", status));
    EXPECT_NE(std::string(status.begin(), status.end()).find("Name:"), std::string::npos);

    std::vector<std::uint8_t> none{1};
    EXPECT_FALSE(ReadFileBytes(dir / "missing", none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(ReadFileBytes(dir, none));  // a folder
    EXPECT_TRUE(none.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
