#pragma once

#include <string>

namespace Engine {

// How the game window opens.
struct WindowSettings {
    // Window size in window units (pixels on ordinary screens); portrait like a phone.
    int width = 540;
    int height = 960;
    std::string title = "TileTube";
    bool visible = true;
    bool resizable = true;
    // Wait for the display's refresh when swapping.
    bool vsync = true;
    // Frames per second the loop is held to by sleeping; 0 or less leaves it to vsync alone.
    int targetFrameRate = 60;
    // Multisampled anti-aliasing: samples per pixel asked for (the window opens without it when
    // the driver offers none).
    int samples = 4;
};

}  // namespace Engine
