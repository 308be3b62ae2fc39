/*
 * Runs a frame from the registry to the backend, and forwards texture, size and pixel calls to
 * that backend. Draw has the builder turn the registered components and queued interface quads
 * into plan_, which the backend then executes. The plan keeps its contents until the next drawn
 * frame, so its statistics can be read after Draw. Texture assets are loaded through a callback
 * given to the builder and cached by name.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GlBackend.h"
#include "engine/render/ImageFile.h"
#include "engine/render/NullBackend.h"

namespace rb {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)),
      builder_(std::make_unique<FrameBuilder>()),
      assetRoot_(ROLLBALL_SOURCE_DIR "/assets") {}

// Defined here because destroying the unique_ptr members needs the full FrameBuilder and
// RenderBackend types, which the header only declares.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateGl(Window& window, std::string& error) {
    auto backend = CreateGlBackend(window, error);
    if (!backend) return nullptr;
    // The constructor is private, so std::make_unique can't reach it.
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

std::unique_ptr<Renderer> Renderer::CreateNull(glm::ivec2 screenSize) {
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<NullBackend>(screenSize)));
}

std::unique_ptr<Renderer> Renderer::Create(Window* window, std::string& error) {
    return window ? CreateGl(*window, error) : CreateNull();
}

void Renderer::Draw(World& world) {
    // Done before the drawing check, so components enabled before the renderer arrived are listed
    // even while drawing is off.
    if (collectedWorld_ != &world) {
        registry_.Collect(world);
        collectedWorld_ = &world;
    }
    if (!drawing_) {
        // Otherwise quads from skipped frames would pile up and all appear in the next drawn one.
        uiQuads_.clear();
        return;
    }
    plan_.Clear();
    auto lookup = [this](const std::string& name) { return LoadTexture(name); };
    builder_->Build(world, registry_, uiQuads_, backend_->DrawableSize(), backend_->WindowSize(),
                    lookup, plan_);
    backend_->Execute(plan_);
    uiQuads_.clear();
}

TextureId Renderer::CreateTexture(int width, int height, TextureFormat format,
                                  const uint8_t* pixels) {
    return backend_->CreateTexture(width, height, format, pixels);
}

void Renderer::UpdateTexture(TextureId id, int x, int y, int width, int height,
                             const uint8_t* pixels) {
    backend_->UpdateTexture(id, x, y, width, height, pixels);
}

void Renderer::DestroyTexture(TextureId id) {
    // 0 stands for plain white or a failed load, so there is nothing to destroy.
    if (id != 0) backend_->DestroyTexture(id);
}

void Renderer::SubmitUi(const UiQuad& quad) {
    uiQuads_.push_back(quad);
}

Vec2 Renderer::ScreenSize() const {
    return backend_->WindowSize();
}
glm::ivec2 Renderer::DrawableSize() const {
    return backend_->DrawableSize();
}

void Renderer::SetNullScreenSize(glm::ivec2 size) {
    // The cast yields null for a GL backend, which makes the call do nothing there.
    if (auto* null = dynamic_cast<NullBackend*>(backend_.get())) null->SetSize(size);
}

TextureId Renderer::LoadTexture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string path = assetRoot_ + "/textures/" + name + ".png";
    PixelImage image;
    std::string error;
    TextureId id = 0;
    if (LoadImage(path, image, error)) {
        id = backend_->CreateTexture(image.width, image.height, TextureFormat::Rgba8,
                                     image.rgba.data());
        backend_->SetTextureRepeat(id, true);
    } else {
        Log::Write("texture " + name + ": cannot read " + path + " (" + error + ")");
    }
    // A failed load is cached as 0 too, so an unreadable file is tried and logged once, not on
    // every lookup.
    textures_[name] = id;
    return id;
}

bool Renderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    return backend_->ReadPixels(width, height, rgba);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    PixelImage image;
    if (!backend_->ReadPixels(image.width, image.height, image.rgba)) {
        Log::Write("screenshot: the " + std::string(backend_->Name()) +
                   " renderer has no pixels to save");
        return false;
    }
    if (!SavePng(path, image)) {
        Log::Write("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

void Renderer::SetQuality(QualityLevel level) {
    quality_ = level;
    QualitySettings settings = SettingsFor(level);
    // Builder and backend get the same settings from one lookup, so the plan and its drawing agree
    // on the level.
    builder_->SetQuality(settings);
    backend_->SetQuality(settings);
}

void Renderer::SetKeepFrames(bool keep) {
    backend_->SetKeepFrames(keep);
}

std::string Renderer::DeviceName() const {
    return backend_->DeviceName();
}

const char* Renderer::BackendName() const {
    return backend_->Name();
}
bool Renderer::IsNull() const {
    return dynamic_cast<const NullBackend*>(backend_.get()) != nullptr;
}

}  // namespace rb
