#pragma once
// GLSL sources of the GL backend, written once for GLSL 3.30 and GLSL ES 3.00: only the
// #version line and precision statements differ.

namespace rb::glsl {

/** The first lines of every shader for the desktop or the ES context. */
const char* Header(bool es);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
/** Defined before kLitFragment for its cheap variant (no dots, no marble, gamma 2). */
extern const char* const kCheapPatterns;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/** Samples uTexture over the full-screen triangle of kSkyVertex (the scale-up of a frame). */
extern const char* const kCopyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace rb::glsl
