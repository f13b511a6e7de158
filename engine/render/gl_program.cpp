// GL shader program building.
#include "engine/render/gl_program.h"

#include "engine/render/gl_context.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace eng {
namespace {
// Compiles two stages, links them and takes over the new program only once the link succeeds, so a
// failed rebuild leaves the earlier program and its locations in place. The setters find uniforms
// through Location, which asks the driver once per name. They write to whichever program is bound,
// so Use must come before Set.
GLuint Compile(GLenum stage, std::string_view header, const std::string& body, std::string* error) {
    GLuint s = glCreateShader(stage);
    // The header goes first because #version must precede all other shader code; explicit lengths
    // are passed since a string_view need not end in a null.
    const GLchar* parts[2] = {header.data(), body.c_str()};
    const GLint lengths[2] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
    glShaderSource(s, 2, parts, lengths);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least two zeroed bytes, so the log reads as an empty string when the driver reports
        // length 0.
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1) + 1, '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        if (error) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::~GlProgram() {
    if (mId) glDeleteProgram(mId);
}

bool GlProgram::Build(const std::string& vertex, const std::string& fragment, std::string* error) {
    const std::string_view header = GlContext::ShaderHeader();
    GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, error);
    if (!fs) {
        // No program holds the vertex shader yet, so it has to be freed here.
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1) + 1, '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        if (error) *error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    if (mId) glDeleteProgram(mId);
    mId = p;
    // Locations belong to one linked program, so those of the replaced one no longer hold.
    mLocations.clear();
    return true;
}

GLint GlProgram::Location(const char* name) {
    auto it = mLocations.find(name);
    if (it != mLocations.end()) return it->second;
    GLint loc = glGetUniformLocation(mId, name);
    // A name the program lacks is cached as -1, which the glUniform calls silently ignore.
    mLocations.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace eng
