// A linked GL shader program with cached uniform locations. GL code: only the windowed
// renderer and the widget toolkit use it, with a current context.
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages with the current context's header prepended (GlContext: GLSL
    // 3.30 core or GLSL ES 3.00) and links them. False with the compiler's message in
    // `error` (the program stays unusable).
    bool Build(const std::string& vertex, const std::string& fragment, std::string* error);
    bool ok() const { return mId != 0; }
    GLuint id() const { return mId; }
    void Use() const { glUseProgram(mId); }

    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const glm::vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const glm::vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const glm::vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat4& m);

private:
    GLuint mId = 0;
    std::unordered_map<std::string, GLint> mLocations;
};

} // namespace eng
