#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Scripts::Announcements {

class AnnouncementsSpawner;

// Short floating text labels on the UI, at a screen position given in fractions (0, 0 bottom-left).
class IAnnouncementsService {
public:
    virtual ~IAnnouncementsService() = default;
    // White, at the screen centre.
    virtual void Show(const std::string& text) = 0;
    // In colour, at the screen centre.
    virtual void Show(const std::string& text, const Engine::Color& color) = 0;
    // White, at the position.
    virtual void Show(const std::string& text, const Engine::Vector2& position) = 0;
    // In colour at the position, through the registered spawner; nothing without one.
    virtual void Show(const std::string& text, const Engine::Color& color,
                      const Engine::Vector2& position) = 0;
    // Makes spawner the one that creates labels.
    virtual void RegisterLabelSpawner(AnnouncementsSpawner& spawner) = 0;
    // Raised for every label asked for, spawner or not: text, colour, position.
    virtual Engine::EventView<const std::string&, const Engine::Color&, const Engine::Vector2&>
    OnAnnouncement() = 0;
};

}  // namespace Scripts::Announcements
