#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// Reads a whole file into out in one read (its size first): a stream iterator copies byte by byte,
// which made reading the shipped sounds and font a large part of start-up. False when the file
// cannot be opened or read; out is then empty.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

}  // namespace Engine
