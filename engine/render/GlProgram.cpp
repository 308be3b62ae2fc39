/*
 * Turns a pair of shader sources into a linked GL program and feeds its uniforms. Build runs both
 * stages through Compile, links them and leaves the id that the other methods work on. The setters
 * find their target through Location and write to whichever program is current, so Use has to come
 * before them.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace rb {

namespace {
GLuint Compile(GLenum type, const char* header, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* parts[2] = {header, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that log.data() is a terminated, empty string when the driver
    // reports a length of 0.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(shader);
    return 0;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* header, const char* vertex, const char* fragment,
                      std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only flagged here; GL frees them once the program that holds them is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = log;
    // id_ stays set after a failed link, and the destructor deletes it.
    return false;
}

void GlProgram::Use() const {
    glUseProgram(id_);
}
void GlProgram::SetInt(const char* name, int v) {
    glUniform1i(Location(name), v);
}
void GlProgram::SetFloat(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void GlProgram::SetVec2(const char* name, const Vec2& v) {
    glUniform2f(Location(name), v.x, v.y);
}
void GlProgram::SetVec3(const char* name, const Vec3& v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void GlProgram::SetVec4Array(const char* name, const Vec4* v, int count) {
    glUniform4fv(Location(name), count, &v[0][0]);
}
void GlProgram::SetMat4(const char* name, const Mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]);
}

int GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A result of -1 is cached too, so an unused uniform costs one driver query and not one per
    // call.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace rb
