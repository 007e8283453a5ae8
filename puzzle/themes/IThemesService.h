#pragma once

namespace Scripts::Themes {

// The themes subsystem; each service applies its own part of a stage's theme when the stage spawns.
class IThemesService {
public:
    virtual ~IThemesService() = default;
};

}  // namespace Scripts::Themes
