#pragma once

#include <cstddef>

namespace Engine {

// A GL array buffer refilled every frame (instances, sprite vertices). It grows in steps of
// doubling, so steady frames never reallocate it. Needs a current GL context.
class GlDynamicBuffer final {
public:
    void Create();
    // Deletes the buffer; the context must still be current.
    void Release();
    // The context is gone with the buffer: forgets its name without deleting it.
    void Forget();

    // Binds the buffer as GL_ARRAY_BUFFER, grows it to hold bytes and uploads data.
    void Upload(const void* data, std::size_t bytes);
    unsigned int Id() const { return _id; }

private:
    unsigned int _id = 0;
    std::size_t _capacity = 0;
};

}  // namespace Engine
