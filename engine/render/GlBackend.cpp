/*
 * Draws a FramePlan with OpenGL 3.3 or GLES 3.0. Execute renders the shadow map, then the scene
 * into an offscreen target, scales that up if it is smaller than the window, lays the interface
 * over it and presents the result. Programs, targets, the shadow map and mesh buffers are made
 * when a frame first needs them and kept for later ones. The passes hand GL state such as the
 * depth mask, blending and the bound framebuffer on to each other, so their order matters. All
 * calls need the window's GL context to be current.
 */
#include "engine/render/GlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GlPassTimer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShaders.h"

namespace rb {

namespace {

// At 60 frames per second this looks for dead meshes every 4 seconds.
constexpr uint64_t kMeshSweepFrames = 240;
constexpr GLsizei kInstanceStride = sizeof(InstanceData);

// GL takes offsets into a bound buffer through a pointer parameter.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// GPU copy of one mesh. The weak owner does not keep the mesh alive; once it has expired,
// SweepMeshes frees the GL objects.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<const RenderMesh> owner;
};

// Size and format are kept so that UpdateTexture can check its rectangle and choose the matching
// pixel format.
struct GpuTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
};

/** Passes that ROLLBALL_RENDER_PASSES_OFF can switch off, for measuring what each costs. */
enum Pass : unsigned {
    kPassShadow = 1,
    kPassOpaque = 2,
    kPassSky = 4,
    kPassTransparent = 8,
    kPassEffects = 16,
    kPassUi = 32,
    kPassPresent = 64,
};

/** The passes named in ROLLBALL_RENDER_PASSES_OFF (comma-separated pass names). */
unsigned PassesOff() {
    const char* v = std::getenv("ROLLBALL_RENDER_PASSES_OFF");
    if (!v) return 0;
    std::string_view list = v;
    static const std::pair<const char*, unsigned> kNames[] = {
        {"shadow", kPassShadow},           {"opaque", kPassOpaque},   {"sky", kPassSky},
        {"transparent", kPassTransparent}, {"effects", kPassEffects}, {"ui", kPassUi},
        {"present", kPassPresent},
    };
    // A substring search, so the separator does not matter and unknown words are ignored. None of
    // the names contains another. "shadow,ui" gives 1 | 32 = 33.
    unsigned off = 0;
    for (auto& [name, bit] : kNames)
        if (list.find(name) != std::string_view::npos) off |= bit;
    return off;
}

/**
 * A shader program built when a frame first uses it, so that start-up compiles nothing and a
 * quality level never compiles the variant it does not draw with. A program that does not
 * build logs the driver's message once, and the passes that need it are left out.
 */
class LazyProgram {
  public:
    // Only stores the pointers and makes no GL call; the source strings must stay valid until the
    // first use.
    LazyProgram(const char* name, const char* vertex, const char* fragment, bool cheap = false)
        : name_(name), vertex_(vertex), fragment_(fragment), cheap_(cheap) {}
    /** The built program (in use), or nullptr when it does not build. */
    GlProgram* Use(bool es) {
        // Building is tried once, whatever the outcome, so a broken shader costs later frames only
        // this check.
        if (!tried_) Build(es);
        if (!ok_) return nullptr;
        program_.Use();
        return &program_;
    }

  private:
    void Build(bool es) {
        tried_ = true;
        // The cheap variant compiles the same sources with an extra piece of text after the
        // version header.
        std::string header = std::string(glsl::Header(es)) + (cheap_ ? glsl::kCheap : "");
        std::string error;
        ok_ = program_.Build(header.c_str(), vertex_, fragment_, error);
        if (!ok_) {
            Log::Write(std::string("renderer: the ") + name_ + " shader does not build: " + error);
            return;
        }
        program_.Use();  // samplers: material texture on unit 0, the shadow map on unit 1
        // Uniform values stay with the program, so the units are set once; the passes then have to
        // bind their textures to these units.
        program_.SetInt("uTexture", 0);
        program_.SetInt("uShadowMap", 1);
    }

    GlProgram program_;
    const char* name_;
    const char* vertex_;
    const char* fragment_;
    bool cheap_;
    bool tried_ = false;
    bool ok_ = false;
};

/** A framebuffer with a colour and (optionally) a depth renderbuffer. */
struct Target {
    GLuint fbo = 0;
    // Renderbuffer for a multisampled colour. Either this or colorTexture is set, depending on
    // samples.
    GLuint color = 0;
    /** A single-sampled colour is a texture, so that scaling it up is a draw (see CopyScaled). */
    GLuint colorTexture = 0;
    GLuint depth = 0;
    glm::ivec2 size{0, 0};
    int samples = 0;

    // Replaces whatever the target held and leaves the new framebuffer bound. A false result means
    // it is incomplete; the GL objects exist until Destroy.
    bool Create(glm::ivec2 wanted, int sampleCount, bool withDepth) {
        Destroy();
        size = wanted;
        samples = sampleCount;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (samples == 0) {
            glGenTextures(1, &colorTexture);
            glBindTexture(GL_TEXTURE_2D, colorTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   colorTexture, 0);
        } else {
            glGenRenderbuffers(1, &color);
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        }
        if (withDepth) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            // Zero samples gives ordinary single-sampled storage, so one call serves both cases.
            // The sample count must equal that of the colour for the framebuffer to be complete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                             size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Clears the handles as well, so that it can be called repeatedly and Matches fails until the
    // next Create.
    void Destroy() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteRenderbuffers(1, &color);
        if (colorTexture) glDeleteTextures(1, &colorTexture);
        if (depth) glDeleteRenderbuffers(1, &depth);
        fbo = color = colorTexture = depth = 0;
        size = {0, 0};
    }
    bool Matches(glm::ivec2 wanted, int sampleCount) const {
        return fbo && size == wanted && samples == sampleCount;
    }
};

// The OpenGL renderer behind RenderBackend. It refers to the window without owning it, so the
// window must outlive it.
class GlBackend : public RenderBackend {
  public:
    explicit GlBackend(Window& window)
        : window_(window), es_(window.Flavour() == GlFlavour::Es30) {}
    ~GlBackend() override;
    bool Init(std::string& error);

    const char* Name() const override { return es_ ? "gles3" : "gl33"; }
    glm::ivec2 DrawableSize() const override {
        return glm::max(window_.DrawableSize(), glm::ivec2(1));
    }
    Vec2 WindowSize() const override { return glm::max(Vec2(window_.Size()), Vec2(1)); }
    TextureId CreateTexture(int width, int height, TextureFormat format,
                            const uint8_t* pixels) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height,
                       const uint8_t* pixels) override;
    void DestroyTexture(TextureId id) override;
    void SetTextureRepeat(TextureId id, bool repeat) override;
    std::string DeviceName() const override;
    void SetQuality(const QualitySettings& quality) override { quality_ = quality; }
    void SetKeepFrames(bool keep) override { keepFrames_ = keep; }
    void Execute(const FramePlan& plan) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

  private:
    bool EnsureTargets(glm::ivec2 windowSize);
    bool EnsureShadowMap(int size);
    void DestroyShadowMap();
    // True when the scene is drawn at a lower resolution than the window. EnsureTargets never
    // scales a multisampled scene, so a scaled one has a colour texture.
    bool Scaled() const { return scene_.size != windowSize_; }
    /** GLES resolves multisampling only between equal formats, so it goes through resolve_. */
    bool PlainHoldsFrame() const { return Scaled() || (es_ && scene_.samples); }
    /** A scaled frame that nobody reads back is scaled straight into the window. */
    bool Direct() const { return Scaled() && !keepFrames_; }
    void EnsurePlain();
    void CreateStreamBuffers();
    void Upload(GLuint buffer, size_t& capacity, const void* data, size_t bytes);
    GpuMesh& MeshFor(const RenderMesh& mesh);
    void SweepMeshes();
    void PointInstances(size_t firstInstance);
    void DrawBatches(const std::vector<MeshBatch>& batches, bool textured);
    void ShadowPass(const FramePlan& plan);
    void SetSceneUniforms(GlProgram& program, const FrameGlobals& g);
    void LitPass(const FramePlan& plan, const std::vector<MeshBatch>& batches);
    void SetShadowSpheres(GlProgram& lit, const FrameGlobals& g);
    void SkyPass(const FrameGlobals& g);
    void EffectPass(const FramePlan& plan);
    void UiPass(const FramePlan& plan);
    void ScenePasses(const FramePlan& plan);
    void Present();
    void ResolveInto(GLuint fbo);
    bool CopyScaled(GLuint fbo);
    GLuint TextureHandle(TextureId id) const;
    GlProgram* Use(LazyProgram& program) { return program.Use(es_); }

    Window& window_;
    bool es_;
    LazyProgram lit_{"lit", glsl::kLitVertex, glsl::kLitFragment};
    LazyProgram litCheap_{"cheap lit", glsl::kLitVertex, glsl::kLitFragment, true};
    LazyProgram shadow_{"shadow", glsl::kShadowVertex, glsl::kShadowFragment};
    LazyProgram sky_{"sky", glsl::kSkyVertex, glsl::kSkyFragment};
    LazyProgram skyCheap_{"cheap sky", glsl::kSkyVertex, glsl::kSkyFragment, true};
    LazyProgram effect_{"effect", glsl::kEffectVertex, glsl::kEffectFragment};
    LazyProgram ui_{"ui", glsl::kUiVertex, glsl::kUiFragment};
    LazyProgram copy_{"copy", glsl::kCopyVertex, glsl::kCopyFragment};
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint effectVao_ = 0, effectBuffer_ = 0;
    size_t effectCapacity_ = 0;
    GLuint uiVao_ = 0, uiBuffer_ = 0;
    size_t uiCapacity_ = 0;
    // A vertex array without attributes: the core profile wants one bound even for draws that read
    // no vertex data.
    GLuint emptyVao_ = 0;
    // Stands in for texture id 0 and for unknown ids, so that each textured draw has something to
    // sample.
    GLuint white_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
    int shadowMapSize_ = 0;
    /** The scene (at the render scale, multisampled or not) and, for scaled frames and
     * screenshots of multisampled ones, a plain target at the window's size. */
    Target scene_, resolve_;
    // The drawable size in pixels taken from the plan, not the window units that WindowSize
    // returns.
    glm::ivec2 windowSize_{0, 0};
    int maxSamples_ = 0;
    QualitySettings quality_;
    // Read once at construction; changing the environment variable later has no effect.
    unsigned passesOff_ = PassesOff();
    std::unique_ptr<GlPassTimer> timer_;
    // Keyed by mesh id, so an entry does not depend on the address of a mesh that may be gone.
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<TextureId, GpuTexture> textures_;
    // Starts at 1 because 0 means no texture.
    TextureId nextTexture_ = 1;
    uint64_t frame_ = 0;
    // Whether the offscreen targets hold a finished frame that ReadPixels can fetch.
    bool hasFrame_ = false;
    // While set, scaled frames go through resolve_ and stay readable; otherwise they are drawn
    // straight into the window.
    bool keepFrames_ = true;
};

// Needs the GL context to be still current. GL ignores the name 0 in these deletes, so objects
// that were not created do no harm.
GlBackend::~GlBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    GLuint buffers[] = {instanceBuffer_, effectBuffer_, uiBuffer_};
    glDeleteBuffers(3, buffers);
    GLuint vaos[] = {effectVao_, uiVao_, emptyVao_};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &white_);
    timer_.reset();
    DestroyShadowMap();
    scene_.Destroy();
    resolve_.Destroy();
}

// Creates what each frame needs. On failure error holds the GL code, and the destructor frees what
// was made so far.
bool GlBackend::Init(std::string& error) {
    GLint maxSamples = 0;
    // The upper limit for the sample count that a quality level asks for.
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    maxSamples_ = static_cast<int>(maxSamples);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter expects mipmaps; without this the single-level texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &emptyVao_);
    CreateStreamBuffers();
    timer_ = std::make_unique<GlPassTimer>(!es_);
    // Shader programs, render targets and the shadow map are made by the first frame that needs
    // them, at the size its quality asks for.
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "GL error " + std::to_string(e) + " while setting up the renderer";
        return false;
    }
    return true;
}

// The vertex layouts are recorded once. An attribute pointer remembers the buffer's name, which
// Upload keeps when it renews the storage. The instance buffer gets no vertex array of its own,
// because its attributes live in those of the meshes.
void GlBackend::CreateStreamBuffers() {
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &effectVao_);
    glGenBuffers(1, &effectBuffer_);
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
    constexpr GLsizei es = sizeof(EffectVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, es, Offset(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, es, Offset(offsetof(EffectVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, es, Offset(offsetof(EffectVertex, shape)));
    glEnableVertexAttribArray(3);
    // Normalised bytes: the packed colour reaches the shader as four floats in 0..1, red first.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, es,
                          Offset(offsetof(EffectVertex, color)));

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiBuffer_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    constexpr GLsizei us = sizeof(UiVertex);
    // The position in this table is the attribute location, so its order must match the interface
    // vertex shader, and its length the loop below.
    struct Attr {
        GLint size;
        GLenum type;
        GLboolean normalized;
        size_t offset;
    } attrs[] = {
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position)},
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv)},
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local)},
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, halfSize)},
        {4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip)},
        {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color)},
        {1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, radius)},
        {1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, alphaTexture)},
    };
    for (GLuint i = 0; i < 8; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attrs[i].size, attrs[i].type, attrs[i].normalized, us,
                              Offset(attrs[i].offset));
    }
    glBindVertexArray(0);
}

void GlBackend::DestroyShadowMap() {
    if (shadowMap_) glDeleteTextures(1, &shadowMap_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    shadowMap_ = shadowFbo_ = 0;
    shadowMapSize_ = 0;
}

// Returns at once while the size stays the same. Any other size drops the old map and builds a new
// one, then binds the default framebuffer again.
bool GlBackend::EnsureShadowMap(int size) {
    if (size == shadowMapSize_) return shadowFbo_ != 0;
    DestroyShadowMap();
    shadowMapSize_ = size;
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // The smaller maps cover a smaller area, where 16 bits resolve depth to a few millimetres
    // at half the memory; the high map keeps 24.
    bool shallow = size < 2048;
    glTexImage2D(GL_TEXTURE_2D, 0, shallow ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, size,
                 size, 0, GL_DEPTH_COMPONENT, shallow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the depth. Together with linear
    // filtering, neighbouring results are blended, which softens the shadow edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // The framebuffer has depth only, so colour writes and reads are switched off for it.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Log::Write("renderer: the shadow map framebuffer is incomplete; shadows are off");
    return ok;
}

bool GlBackend::EnsureTargets(glm::ivec2 windowSize) {
    // A multisampled scene resolves straight into the window, which needs equal sizes.
    int samples = std::min(quality_.samples, maxSamples_);
    // One sample is no multisampling; 0 is what makes Target create a texture in place of a
    // renderbuffer.
    if (samples < 2) samples = 0;
    float scale = samples ? 1.0f : glm::clamp(quality_.renderScale, 0.25f, 1.0f);
    // Rounded per axis: a 1280x720 window at scale 0.5 gives 640x360. The lower limit keeps a tiny
    // window from producing a target without area.
    glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(windowSize) * scale)), glm::ivec2(1));
    windowSize_ = windowSize;
    // The window size is stored before this return, so later steps use the current one even when
    // the scene target is kept.
    if (scene_.Matches(size, samples)) return true;
    // The old picture goes away with its target, so there is nothing to read back until the next
    // frame is done. EnsurePlain rebuilds resolve_ when it is needed.
    hasFrame_ = false;
    resolve_.Destroy();
    bool ok = scene_.Create(size, samples, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Dropping the incomplete target makes Matches fail, so the next frame tries again.
    if (!ok) scene_.Destroy();
    return ok;
}

// Refills a streaming buffer and leaves it bound. The capacity is kept by the caller and does not
// shrink.
void GlBackend::Upload(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Grows by half at least, so that a slowly rising size does not grow the buffer each frame:
    // from 1000 bytes, a need of 1100 gives 1500 and a need of 4000 gives 4000.
    if (bytes > capacity) capacity = std::max(bytes, capacity + capacity / 2);
    // Orphaning the old storage lets the driver keep drawing from it while we fill the new one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Uploads the mesh the first time its id appears and finds it in the map afterwards. The reference
// stays valid when other meshes are added, until a sweep erases the entry.
GpuMesh& GlBackend::MeshFor(const RenderMesh& mesh) {
    auto [it, inserted] = meshes_.try_emplace(mesh.Id());
    GpuMesh& m = it->second;
    if (!inserted) return m;
    const MeshData& d = mesh.Data();
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    // Position, normal and uv are interleaved into one buffer. The loop runs over the positions,
    // so normals and uvs must be at least as many.
    std::vector<Vertex> vertices(d.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {d.positions[i], d.normals[i], d.uvs[i]};
    // Empty when no shared_ptr owns the mesh; the entry then counts as expired at the next sweep
    // and is uploaded again when drawn.
    m.owner = mesh.weak_from_this();
    m.indexCount = static_cast<GLsizei>(d.indices.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glGenBuffers(1, &m.indices);
    // The vertex array remembers the index buffer, so it must be bound here, while that array is
    // bound, and not be unbound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)), d.indices.data(),
                 GL_STATIC_DRAW);
    // Locations 3 to 11 hold the nine Vec4s of InstanceData: four for the matrix and five for the
    // rest. The divisor makes them advance per instance; PointInstances sets their pointers before
    // each draw.
    for (GLuint loc = 3; loc <= 11; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
    return m;
}

// Frees the buffers of meshes that no longer exist. erase returns the next entry, so the loop only
// steps forward when it keeps one.
void GlBackend::SweepMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vertices);
        glDeleteBuffers(1, &it->second.indices);
        it = meshes_.erase(it);
    }
}

void GlBackend::PointInstances(size_t firstInstance) {
    // GL 3.3 and GLES 3.0 have no base instance, so each batch re-points the instance attributes.
    size_t base = firstInstance * sizeof(InstanceData);
    // The mesh's vertex array must be bound already, as it records these pointers along with the
    // buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // For firstInstance 10 the base is 10 * 144 = 1440, and location 7, the first colour, reads
    // from 1440 + 64 = 1504.
    for (GLuint i = 0; i < 9; ++i)
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              Offset(base + i * sizeof(Vec4)));
}

// Draws each batch with one instanced call, using whatever program is in use. textured is false
// for the shadow pass, which binds no material texture and culls nothing.
void GlBackend::DrawBatches(const std::vector<MeshBatch>& batches, bool textured) {
    // Mirrors the GL culling state so that it is only switched when a batch differs from the one
    // before.
    bool culling = textured;
    culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    for (const MeshBatch& b : batches) {
        GpuMesh& m = MeshFor(*b.mesh);
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureHandle(b.texture));
            // Equal values mean the state is wrong: a double-sided batch while culling is on, or a
            // single-sided one while it is off.
            if (b.doubleSided == culling) {
                culling = !b.doubleSided;
                culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            }
        }
        glBindVertexArray(m.vao);
        PointInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
    }
}

// Renders the casters' depth as seen from the light. It has to run before the lit passes, which
// sample the map.
void GlBackend::ShadowPass(const FramePlan& plan) {
    GlProgram* shadow = Use(shadow_);
    if (!shadow) return;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowMapSize_, shadowMapSize_);
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, so that lit surfaces do not shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 2.0f);
    shadow->SetMat4("uViewProjection", plan.globals.shadowViewProjection);
    DrawBatches(plan.shadowBatches, false);  // both faces cast: open meshes shadow too
    // Left on, the offset would shift the scene's own depth too.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The part shared by the lit and the sky programs. The sun direction is negated because
// lightDirection is the way the light travels and the sun lies the other way.
void GlBackend::SetSceneUniforms(GlProgram& p, const FrameGlobals& g) {
    p.SetVec3("uSkyTop", Vec3(g.skyTop));
    p.SetVec3("uSkyHorizon", Vec3(g.skyHorizon));
    p.SetVec3("uSkyBottom", Vec3(g.skyBottom));
    p.SetVec3("uSunDirection", -g.lightDirection);
    p.SetVec3("uSunColor", g.lightColor);
    p.SetVec3("uCameraPosition", g.cameraPosition);
}

// Draws opaque or blended batches with the same program; the caller sets blending and the depth
// mask beforehand.
void GlBackend::LitPass(const FramePlan& plan, const std::vector<MeshBatch>& batches) {
    const FrameGlobals& g = plan.globals;
    GlProgram* program = Use(quality_.cheapShading ? litCheap_ : lit_);
    if (!program) return;
    GlProgram& lit = *program;
    SetSceneUniforms(lit, g);
    lit.SetMat4("uViewProjection", g.viewProjection);
    lit.SetVec3("uLightDirection", g.lightDirection);
    lit.SetVec3("uLightColor", g.lightColor);
    lit.SetVec3("uAmbientSky", g.ambientSky);
    lit.SetVec3("uAmbientGround", g.ambientGround);
    lit.SetMat4("uShadowViewProjection", g.shadowViewProjection);
    // Without shadow batches the shadow pass did not run this frame, so the map may be absent or
    // left over from an earlier one and must not be sampled.
    bool shadows =
        g.shadows && !plan.shadowBatches.empty() && shadowFbo_ != 0 && !(passesOff_ & kPassShadow);
    lit.SetInt("uShadows", shadows ? 1 : 0);
    // Integer half of the taps: 1 gives 0, 3 gives 1 and 5 gives 2.
    lit.SetInt("uShadowKernel", quality_.shadowTaps / 2);
    lit.SetFloat("uShadowStrength", g.shadowStrength);
    // Converts texels to texture coordinates: a softness of 1.6 on a 2048 map is about 0.00078.
    lit.SetFloat("uShadowRadius", g.shadowSoftness / static_cast<float>(g.shadowMapSize));
    lit.SetFloat("uShadowNormalOffset", g.shadowTexelWorld * 1.5f);
    lit.SetFloat("uFogStart", g.fogStart);
    lit.SetFloat("uFogEnd", g.fogEnd);
    lit.SetFloat("uFogAmount", g.fogAmount);
    lit.SetFloat("uGlow", g.glow);
    // Sphere shadows replace the map with cheap shading, so only that variant gets them.
    if (quality_.cheapShading) SetShadowSpheres(lit, g);
    // The shadow map goes on unit 1, as set up when the program was built; DrawBatches switches
    // back to unit 0 for materials.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    DrawBatches(batches, true);
}

void GlBackend::SetShadowSpheres(GlProgram& lit, const FrameGlobals& g) {
    // Follows the same switch as the shadow map, so turning the shadow pass off removes both
    // kinds. The count is sent even when it is 0, to override the value of an earlier frame.
    int count = g.shadows && !(passesOff_ & kPassShadow) ? g.shadowSphereCount : 0;
    lit.SetInt("uSphereCount", count);
    if (count > 0) lit.SetVec4Array("uSpheres", g.shadowSpheres.data(), count);
}

// Runs after the opaque objects, so that the depth test leaves only the uncovered pixels to shade.
void GlBackend::SkyPass(const FrameGlobals& g) {
    GlProgram* sky = Use(quality_.cheapShading ? skyCheap_ : sky_);
    if (!sky) return;
    glDisable(GL_CULL_FACE);
    // Lets a fragment at exactly the cleared depth pass, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    SetSceneUniforms(*sky, g);
    sky->SetMat4("uInverseViewProjection", g.inverseViewProjection);
    // Three vertices without attributes: the vertex shader has to make up the triangle's corners
    // by itself.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Back to the comparison that the blended passes expect. The depth mask stays off, as they do
    // not write depth either.
    glDepthFunc(GL_LESS);
}

// Draws lines and particles in two ranges of one buffer: alpha-blended vertices first, additive
// ones after them.
void GlBackend::EffectPass(const FramePlan& plan) {
    if (plan.effects.empty()) return;
    Upload(effectBuffer_, effectCapacity_, plan.effects.data(),
           plan.effects.size() * sizeof(EffectVertex));
    glDisable(GL_CULL_FACE);
    // Depth is still tested but not written, so effects are hidden by solid objects and do not cut
    // holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    GlProgram* effect = Use(effect_);
    if (!effect) return;
    effect->SetMat4("uViewProjection", plan.globals.viewProjection);
    glBindVertexArray(effectVao_);
    auto blended = static_cast<GLsizei>(plan.blendedEffectCount);
    auto additive = static_cast<GLsizei>(plan.effects.size()) - blended;
    if (blended > 0) {
        // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.25 over
        // 1 gives 0.25 + 1 * 0.75 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, blended);
    }
    if (additive > 0) {
        // Adds the colour weighted by its alpha and leaves the target's alpha alone. A sum does
        // not depend on the order of drawing.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        glDrawArrays(GL_TRIANGLES, blended, additive);
    }
}

// Draws the interface into whichever framebuffer and viewport Execute has bound. Batches keep the
// plan's order, with the depth test off, so later quads cover earlier ones.
void GlBackend::UiPass(const FramePlan& plan) {
    if (plan.ui.empty()) return;
    Upload(uiBuffer_, uiCapacity_, plan.ui.data(), plan.ui.size() * sizeof(UiVertex));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GlProgram* ui = Use(ui_);
    if (!ui) return;
    // Interface vertices are in window units, so this size maps them to the viewport whatever the
    // pixel density.
    ui->SetVec2("uScreenSize", plan.globals.windowSize);
    glBindVertexArray(uiVao_);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : plan.uiBatches) {
        glBindTexture(GL_TEXTURE_2D, TextureHandle(b.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex),
                     static_cast<GLsizei>(b.vertexCount));
    }
}

void GlBackend::EnsurePlain() {
    // No depth and no samples: the target only receives a finished picture and the interface.
    // Create leaves it bound, so callers bind what they need afterwards.
    if (!resolve_.Matches(windowSize_, 0)) resolve_.Create(windowSize_, 0, false);
}

/**
 * Scales the single-sampled scene up into fbo with a full-screen triangle: a program like the
 * others, where a scaling blit makes software GL build a shader of its own at the first frame.
 */
bool GlBackend::CopyScaled(GLuint fbo) {
    // False tells ResolveInto to fall back to a blit, when the program does not build or the scene
    // has no colour texture.
    GlProgram* copy = Use(copy_);
    if (!copy || !scene_.colorTexture) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, windowSize_.x, windowSize_.y);
    // The scene passes may leave depth testing, blending and culling on, and each could spoil the
    // full-screen copy.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_.colorTexture);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return true;
}

/** Copies the scene into a plain target at the window's size: resolved, scaled up. */
void GlBackend::ResolveInto(GLuint fbo) {
    if (Scaled() && CopyScaled(fbo)) return;
    glm::ivec2 s = scene_.size, w = windowSize_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    // Resolving samples requires equal rectangles, which holds because a multisampled scene is not
    // scaled. Linear filtering is used only when the sizes differ.
    glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, w.x, w.y, GL_COLOR_BUFFER_BIT,
                      Scaled() ? GL_LINEAR : GL_NEAREST);
}

/**
 * One blit to the window: the multisample resolve or the copy of the plain target. A scaled
 * scene was scaled up before the interface was drawn at full resolution: into the window
 * itself unless frames are kept for reading back, when it went through the plain target.
 */
void GlBackend::Present() {
    // On GLES the resolve has to wait until here, since the interface was drawn into the
    // multisampled scene as well.
    if (es_ && scene_.samples) {
        EnsurePlain();
        ResolveInto(resolve_.fbo);
    }
    if (!(passesOff_ & kPassPresent) && !Direct()) {
        glm::ivec2 w = windowSize_;
        // Reads from resolve_ when the finished frame lies there, otherwise from the scene target,
        // which then has the window's size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, PlainHoldsFrame() ? resolve_.fbo : scene_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w.x, w.y, 0, 0, w.x, w.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Runs one frame from target set-up to presentation. When the scene target cannot be made it
// returns before drawing anything.
void GlBackend::Execute(const FramePlan& plan) {
    const FrameGlobals& g = plan.globals;
    if (!EnsureTargets(g.drawableSize)) return;
    bool wantShadows =
        g.hasCamera && g.shadows && !plan.shadowBatches.empty() && !(passesOff_ & kPassShadow);
    // The map is only created once a frame has something to cast shadows.
    if (wantShadows) wantShadows = EnsureShadowMap(g.shadowMapSize);
    // Done before any pass looks up a mesh, so no entry disappears while it is in use.
    if (++frame_ % kMeshSweepFrames == 0) SweepMeshes();
    // One upload serves the shadow, opaque and transparent passes; each batch picks its range by
    // firstInstance.
    if (!plan.instances.empty())
        Upload(instanceBuffer_, instanceCapacity_, plan.instances.data(),
               plan.instances.size() * sizeof(InstanceData));
    // The effect and interface passes of the previous frame leave blending on, and an active
    // scissor test would restrict the clears.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(
        GL_CW);  // see ViewFromPose: views mirror, so outward faces wind clockwise on screen
    if (wantShadows) {
        timer_->Begin(GlPassTimer::kShadow);
        ShadowPass(plan);
    }
    timer_->Begin(GlPassTimer::kOpaque);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glViewport(0, 0, scene_.size.x, scene_.size.y);
    glClearColor(g.clearColor.r, g.clearColor.g, g.clearColor.b, 1);
    // The depth mask has to be on for the clear below to reach the depth buffer.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is the clear colour with the interface on top.
    if (g.hasCamera) ScenePasses(plan);
    // Scaling comes before the interface, so that text and icons are drawn at the window's full
    // resolution.
    if (Scaled()) {
        timer_->Begin(GlPassTimer::kScale);
        if (!Direct()) EnsurePlain();
        GLuint into = Direct() ? 0 : resolve_.fbo;
        // A direct frame is presented by this very step, so switching the present pass off skips
        // it too.
        if (!Direct() || !(passesOff_ & kPassPresent)) ResolveInto(into);
        // Bound again because scaling may have been skipped; the interface is drawn here, with a
        // viewport of the window's size.
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        glViewport(0, 0, windowSize_.x, windowSize_.y);
    }
    timer_->Begin(GlPassTimer::kUi);
    if (!(passesOff_ & kPassUi)) UiPass(plan);
    // Unbound so that buffer bindings made between frames do not change a mesh's or the
    // interface's vertex array.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    timer_->Begin(GlPassTimer::kPresent);
    Present();
    timer_->EndFrame();
    // A direct frame exists only in the window, so ReadPixels has to refuse it.
    hasFrame_ = !Direct();
}

/** Opaque objects, the sky where they leave it, blended objects, lines and particles. */
void GlBackend::ScenePasses(const FramePlan& plan) {
    // Execute has already turned depth writes on and blending off, which the opaque pass relies
    // on. The timer moves on even when a pass is skipped, so each span stays under its own name.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    if (!(passesOff_ & kPassOpaque)) LitPass(plan, plan.opaqueBatches);
    timer_->Begin(GlPassTimer::kSky);
    // Without the gradient the clear colour remains as the background.
    if (plan.globals.skyGradient && !(passesOff_ & kPassSky)) SkyPass(plan.globals);
    timer_->Begin(GlPassTimer::kTransparent);
    if (!plan.transparentBatches.empty() && !(passesOff_ & kPassTransparent)) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended objects do not write depth, so that effects and other blended objects behind
        // them can still be drawn.
        glDepthMask(GL_FALSE);
        LitPass(plan, plan.transparentBatches);
    }
    timer_->Begin(GlPassTimer::kEffects);
    if (!(passesOff_ & kPassEffects)) EffectPass(plan);
}

// Copies the last finished frame as RGBA rows from top to bottom. Returns false when no frame is
// held, as after a resize or a direct frame.
bool GlBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!hasFrame_) return false;
    width = windowSize_.x;
    height = windowSize_.y;
    // A multisampled scene is resolved on demand: only screenshots need it outside the window.
    GLuint source = scene_.fbo;
    // The plain target already holds the whole frame, interface included, so it can be read as it
    // is.
    if (PlainHoldsFrame()) {
        source = resolve_.fbo;
    } else if (scene_.samples) {
        EnsurePlain();
        ResolveInto(resolve_.fbo);
        source = resolve_.fbo;
    }
    std::vector<uint8_t> flipped(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // Rows are packed without padding, as the buffer size above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(flipped.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL delivers the bottom row first: with height 3, output row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(flipped.data() + (height - 1 - y) * row, row, rgba.data() + y * row);
    // The picture is meant to be opaque, whatever blending left in the alpha channel.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

// Returns 0, the id that draws as plain white, for a size without area. Textures start out
// clamped; SetTextureRepeat changes that.
TextureId GlBackend::CreateTexture(int width, int height, TextureFormat format,
                                   const uint8_t* pixels) {
    if (width <= 0 || height <= 0) return 0;
    GpuTexture t{0, width, height, format};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are tightly packed: an Alpha8 image 5 wide has 5 bytes per row, where the default
    // alignment of 4 would read 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool alpha = format == TextureFormat::Alpha8;
    // Alpha8 is stored in the red channel, so shaders have to read coverage from red.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width, height, 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Only colour textures get mipmaps; an Alpha8 texture has one level and therefore needs a
    // filter that does not ask for more.
    if (alpha) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    // Ids count up and are not handed out again after a texture is destroyed, so an old id does
    // not come to mean another texture.
    TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

// Replaces a rectangle of an existing texture. Unknown ids, empty rectangles and rectangles that
// leave the texture are ignored without a message.
void GlBackend::UpdateTexture(TextureId id, int x, int y, int width, int height,
                              const uint8_t* pixels) {
    auto it = textures_.find(id);
    if (it == textures_.end() || width <= 0 || height <= 0) return;
    const GpuTexture& t = it->second;
    if (x < 0 || y < 0 || x + width > t.width || y + height > t.height) return;
    bool alpha = t.format == TextureFormat::Alpha8;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, alpha ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    // The smaller levels derive from the first, so they are rebuilt after each change, however
    // small the rectangle.
    if (!alpha) glGenerateMipmap(GL_TEXTURE_2D);
}

// Batches that still name the id afterwards draw with the white texture.
void GlBackend::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
}

void GlBackend::SetTextureRepeat(TextureId id, bool repeat) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    glBindTexture(GL_TEXTURE_2D, it->second.id);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::string GlBackend::DeviceName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, from which a std::string must not be built.
    return name ? name : "";
}

// Maps an id to its GL name and falls back to white, so a missing texture does not stop a draw.
GLuint GlBackend::TextureHandle(TextureId id) const {
    if (id == 0) return white_;
    auto it = textures_.find(id);
    return it == textures_.end() ? white_ : it->second.id;
}

}  // namespace

// Returns nullptr with error filled in when set-up fails. The window's GL context must be current
// here, and the window must outlive the backend.
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window, std::string& error) {
    auto backend = std::make_unique<GlBackend>(window);
    if (!backend->Init(error)) return nullptr;
    return backend;
}

}  // namespace rb
