#pragma once

#include <string>
#include <vector>

namespace Engine {

// Problems found in the data folder, each naming the file, the field path and what was expected.
class DataErrors final {
public:
    void Add(const std::string& file, const std::string& field, const std::string& problem) {
        std::string line = file;
        if (!field.empty())
            line += ": " + field;
        line += ": " + problem;
        _lines.push_back(std::move(line));
    }
    bool empty() const { return _lines.empty(); }
    std::size_t size() const { return _lines.size(); }
    const std::vector<std::string>& lines() const { return _lines; }
    std::string Joined() const {
        std::string out;
        for (const auto& l : _lines)
            out += l + "\n";
        return out;
    }

private:
    std::vector<std::string> _lines;
};

}  // namespace Engine
