#pragma once
// GLSL sources of the GL backend, written once for GLSL 3.30 and GLSL ES 3.00: only the
// #version line and precision statements differ.

namespace rb::glsl {

/** The first lines of every shader for the desktop or the ES context. */
const char* Header(bool es);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
/**
 * Defined before kLitFragment and kSkyFragment for their cheap variants: no dots, no marble,
 * gamma 2, a plainer sky gradient, shadows only from spheres (see FrameGlobals::shadowSpheres).
 */
extern const char* const kCheap;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/** Samples uTexture over a full-screen triangle (the scale-up of a frame). */
extern const char* const kCopyVertex;
extern const char* const kCopyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace rb::glsl
