#pragma once
// A linked GL shader program with cached uniform locations (GL types stay in the .cpp).
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace rb {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /** Compiles header + each source and links them; false and the driver's log on failure. */
    bool Build(const char* header, const char* vertex, const char* fragment, std::string& error);
    void Use() const;
    /** The location of a uniform (-1 when the shader does not use it; setting -1 is a no-op). */
    int Location(const char* name);
    void SetInt(const char* name, int v);
    void SetFloat(const char* name, float v);
    void SetVec2(const char* name, const Vec2& v);
    void SetVec3(const char* name, const Vec3& v);
    /** count vec4s into a uniform array, from its first element. */
    void SetVec4Array(const char* name, const Vec4* v, int count);
    void SetMat4(const char* name, const Mat4& m);

  private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace rb
