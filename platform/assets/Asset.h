#pragma once

#include <functional>
#include <string>

namespace Engine {

// A named config asset loaded from data: one JSON file whose "$type" names the class.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    // The file name without ".json"; unique across the data folder.
    const std::string& name() const { return _name; }
    // The file, relative to the data folder.
    const std::string& path() const { return _path; }
    void SetIdentity(std::string name, std::string path) {
        _name = std::move(name);
        _path = std::move(path);
    }
    // Reports a problem with a field: (field path, what is wrong).
    using ErrorSink = std::function<void(const std::string& field, const std::string& problem)>;
    // Runs once after every asset has been loaded and linked; reports what the fields alone cannot say.
    virtual void OnLoaded(const ErrorSink& error) { (void)error; }

private:
    std::string _name;
    std::string _path;
};

}  // namespace Engine
