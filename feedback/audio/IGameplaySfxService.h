#pragma once

namespace Scripts::Audio {

// Plays the play sounds (collect, clear, ring pass, crash) as those things happen; no operations.
class IGameplaySfxService {
public:
    virtual ~IGameplaySfxService() = default;
};

}  // namespace Scripts::Audio
