/*
 * Keeps one GL array buffer big enough for whatever is handed to it: Upload grows the storage when
 * needed, then overwrites it from the start.
 */
#include "platform/render/GlDynamicBuffer.h"

#include <algorithm>

#include "platform/render/GlHeaders.h"

namespace Engine {

void GlDynamicBuffer::Create() {
    glGenBuffers(1, &_id);
    _capacity = 0;
}

void GlDynamicBuffer::Release() {
    if (_id)
        glDeleteBuffers(1, &_id);
    Forget();
}

void GlDynamicBuffer::Forget() {
    _id = 0;
    _capacity = 0;
}

void GlDynamicBuffer::Upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _id);
    if (bytes > _capacity) {
        // With 100 bytes held, a request for 120 reserves 200 and one for 500 reserves 500.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Engine
