#pragma once

#include "platform/assets/Asset.h"

namespace Engine {

class Container;

// A config asset that registers one subsystem's instances and bindings with the container.
class Installer : public Asset {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine
