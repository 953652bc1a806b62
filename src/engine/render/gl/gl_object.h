/*
 * Ties an OpenGL name to the function that deletes it, so that the name is released with its
 * holder. Holders can be moved but not copied, and name 0 stands for holding nothing.
 */
#pragma once

#include <GLES3/gl31.h>

#include <utility>

namespace pellowin {

/// Owns one OpenGL name. The context must outlive it.
class GlObject {
public:
    using Deleter = void (*)(GLuint);

    GlObject() = default;
    GlObject(GLuint name, Deleter deleter) : name(name), deleter(deleter) {}
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        // The swap hands the old name to `other`; when that is a temporary, the name is deleted at
        // the end of the assigning statement.
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~GlObject() {
        if (name != 0) deleter(name);
    }

    /// As in `Generate<glGenBuffers, glDeleteBuffers>()`.
    template <auto Create, auto Delete>
    static GlObject Generate() {
        GLuint created = 0;
        Create(1, &created);
        return {created, [](GLuint doomed) { Delete(1, &doomed); }};
    }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
    Deleter deleter = nullptr;
};

}  // namespace pellowin
