/*
 * Runs whole frames through a renderer with the null backend and checks the plan it built: which
 * objects were kept, how they were batched and in what order they are drawn. The fixture owns a
 * World that owns the renderer; a test fills the world, calls Draw and reads LastPlan and
 * LastFrameStats. No pixels are produced, so everything is judged by counts, batches and instance
 * data. The last test leaves frames aside and checks how scene data is parsed into mesh and
 * texture fields.
 */
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"

using namespace rb;

namespace {

// The world owns the renderer, and the raw pointer beside it only observes. SetUp must take that
// pointer before the unique owner is moved into AddModule. Component types are registered first,
// ahead of any scene built by a test.
class NullRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterRenderComponents();
        auto made = Renderer::CreateNull(glm::ivec2(1280, 720));
        renderer = made.get();
        world.AddModule(std::move(made));
    }
    // Runs one frame and returns a reference to the renderer's own statistics, not a copy. Read
    // what is needed from it before drawing again.
    const RenderStats& Draw() {
        world.Frame(1.0 / 60);
        return renderer->LastFrameStats();
    }
    SceneObject& AddCamera(const Vec3& at = Vec3(0, 2, -10)) {
        SceneObject& cam = world.CreateObject("Camera");
        cam.SetPosition(at);
        cam.AddComponent<Camera>();
        return cam;
    }
    // Sums instances over both opaque and blended batches, so it counts objects drawn however they
    // were grouped. Shadow batches are left out, since they would count the same objects twice.
    int InstancesDrawn() const {
        int n = 0;
        for (auto& b : renderer->LastPlan().opaqueBatches) n += static_cast<int>(b.instanceCount);
        for (auto& b : renderer->LastPlan().transparentBatches)
            n += static_cast<int>(b.instanceCount);
        return n;
    }

    World world;
    Renderer* renderer = nullptr;
};

TEST_F(NullRendererTest, ReportsItsBackendAndScreenAndHasNoPixels) {
    EXPECT_TRUE(renderer->IsNull());
    EXPECT_STREQ(renderer->BackendName(), "null");
    EXPECT_EQ(renderer->ScreenSize(), Vec2(1280, 720));
    Draw();
    int w = 1, h = 1;
    std::vector<uint8_t> pixels;
    EXPECT_FALSE(renderer->ReadPixels(w, h, pixels));
    EXPECT_FALSE(renderer->SaveScreenshot("/tmp/rollball-null-shot.png"));
    EXPECT_EQ(static_cast<NullBackend&>(renderer->Backend()).FramesExecuted(), 1);
    renderer->SetNullScreenSize(glm::ivec2(800, 600));
    EXPECT_EQ(renderer->DrawableSize(), glm::ivec2(800, 600));
}

TEST_F(NullRendererTest, DrawsOnlyEnabledVisibleObjectsInTheView) {
    AddCamera();
    SceneObject& ball = rbtest::AddBall(world, Vec3(0, 0, 0), Material{});
    // The camera stands at z = -10 and looks along +z, so a ball at z = -30 is behind it. It must
    // show up as culled, not merely be absent from the visible count.
    SceneObject& behind = rbtest::AddBall(world, Vec3(0, 0, -30), Material{});
    EXPECT_EQ(Draw().visibleObjects, 1);
    EXPECT_EQ(renderer->LastFrameStats().culledObjects, 1);
    ball.SetActive(false);
    EXPECT_EQ(Draw().visibleObjects, 0);
    ball.SetActive(true);
    ball.GetComponent<MeshRenderer>()->visible = false;
    EXPECT_EQ(Draw().visibleObjects, 0);
    ball.GetComponent<MeshRenderer>()->visible = true;
    world.Destroy(behind);
    Draw();  // destroyed at the end of this frame
    EXPECT_EQ(Draw().visibleObjects, 1);
    EXPECT_EQ(renderer->LastFrameStats().culledObjects, 0);
}

TEST_F(NullRendererTest, NothingButTheInterfaceWithoutACamera) {
    rbtest::AddBall(world, Vec3(0), Material{});
    UiQuad q;
    q.max = Vec2(10, 10);
    renderer->SubmitUi(q);
    const RenderStats& s = Draw();
    EXPECT_EQ(s.visibleObjects, 0);
    // The single call is the interface quad: without a camera neither the ball nor a sky is drawn.
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_FALSE(renderer->LastPlan().globals.hasCamera);
}

TEST_F(NullRendererTest, ColoursAndPatternsShareABatchTexturesAndMeshesSplit) {
    AddCamera();
    for (int i = 0; i < 8; ++i) {
        Material m;
        // Each ball gets another pattern and colour, yet those travel as instance data and must
        // not split the batch. Only the box, with its different mesh, adds a second one: eight
        // balls and one box make nine instances in two batches.
        m.pattern = static_cast<MaterialPattern>(i);
        m.color = Color(i / 8.0f, 0.5f, 0.5f, 1);
        rbtest::AddBall(world, Vec3(i - 4.0f, 0, 0), m);
    }
    SceneObject& box = world.CreateObject("Box");
    box.AddComponent<MeshHolder>().SetPrimitive("box");
    box.AddComponent<MeshRenderer>();
    Draw();
    EXPECT_EQ(renderer->LastPlan().opaqueBatches.size(), 2u);
    EXPECT_EQ(InstancesDrawn(), 9);

    Material glass;
    // An alpha below one moves the ball to the blended batches, although it shares its mesh with
    // the opaque ones; the opaque batches stay at two.
    glass.color.a = 0.5f;
    rbtest::AddBall(world, Vec3(0, 1, 0), glass);
    Draw();
    EXPECT_EQ(renderer->LastPlan().transparentBatches.size(), 1u);
    EXPECT_EQ(renderer->LastPlan().opaqueBatches.size(), 2u);
}

TEST_F(NullRendererTest, MaterialCopiesBelongToOneObject) {
    AddCamera();
    SceneObject& a = rbtest::AddBall(world, Vec3(-1, 0, 0), Material{});
    // Quat takes w first, so (1, 0, 0, 0) is no rotation.
    SceneObject& b = world.Instantiate(a, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
    // The copy is made for this object alone. If the clone still shared the material, it would
    // turn red too, and white would be absent from the instance colours below.
    a.GetComponent<MeshRenderer>()->MaterialCopy().color = Color(1, 0, 0, 1);
    EXPECT_EQ(b.GetComponent<MeshRenderer>()->GetMaterial().color, Color(1, 1, 1, 1));
    Draw();
    std::vector<Vec4> colours;
    for (auto& inst : renderer->LastPlan().instances) colours.push_back(inst.colorA);
    EXPECT_NE(std::find(colours.begin(), colours.end(), Color(1, 0, 0, 1)), colours.end());
    EXPECT_NE(std::find(colours.begin(), colours.end(), Color(1, 1, 1, 1)), colours.end());
}

TEST_F(NullRendererTest, CodeMeshesSurviveInstantiateAndShadowCastersBatchByMesh) {
    AddCamera();
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(LookRotation(Vec3(0.3f, -1, 0.2f)));
    sun.AddComponent<DirectionalLight>();
    SceneObject& custom = world.CreateObject("Custom");
    MeshData tri;
    tri.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    tri.indices = {0, 1, 2};
    custom.AddComponent<MeshHolder>().SetMesh(tri);
    custom.AddComponent<MeshRenderer>();
    SceneObject& copy = world.Instantiate(custom, Vec3(2, 0, 0), Quat(1, 0, 0, 0));
    // Compares pointers: the clone must refer to the very same mesh, since two equal meshes with
    // separate identities could not share the one shadow batch expected below.
    EXPECT_EQ(copy.GetComponent<MeshHolder>()->GetRenderMesh(),
              custom.GetComponent<MeshHolder>()->GetRenderMesh());
    const RenderStats& s = Draw();
    ASSERT_EQ(renderer->LastPlan().shadowBatches.size(), 1u);
    EXPECT_EQ(renderer->LastPlan().shadowBatches[0].instanceCount, 2u);
    EXPECT_EQ(s.shadowDrawCalls, 1);
    EXPECT_EQ(s.triangles, 4);  // two in the shadow pass, two in the main pass
}

TEST_F(NullRendererTest, CheapShadingCastsOnlyTheNearestSpheresAndNoShadowPass) {
    AddCamera(Vec3(0, 2, -10));
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(LookRotation(Vec3(0.3f, -1, 0.2f)));
    sun.AddComponent<DirectionalLight>();
    // Adds a primitive at a place and a uniform scale; casts decides whether it may throw a
    // shadow.
    auto add = [&](const char* mesh, const Vec3& at, float scale, bool casts = true) {
        SceneObject& o = world.CreateObject(mesh);
        o.SetPosition(at);
        o.SetLocalScale(Vec3(scale));
        o.AddComponent<MeshHolder>().SetPrimitive(mesh);
        o.AddComponent<MeshRenderer>().castShadows = casts;
    };
    add("box", Vec3(0, -1, 0), 4);
    // Places spheres at z = -2, -3, -4 and -5, the farthest first, so the order of creation cannot
    // pass for the order by distance.
    for (int i = 4; i >= 1; --i) add("sphere", Vec3(0, 0, -6 + i), 1);
    add("sphere", Vec3(0, 0, -6), 0.5f);      // nearest the camera: the ball
    add("sphere", Vec3(0, 0, -7), 1, false);  // casts no shadow
    renderer->SetQuality(QualityLevel::Low);
    const RenderStats& s = Draw();
    const FrameGlobals& g = renderer->LastPlan().globals;
    EXPECT_EQ(s.shadowDrawCalls, 0);
    EXPECT_TRUE(renderer->LastPlan().shadowBatches.empty());
    // Five spheres cast shadows, at z = -6 to -2. The one at -7 is nearer still but does not cast,
    // and the box casts but is no sphere, so the list runs -6, -5, -4, -3 and drops -2.
    ASSERT_EQ(g.shadowSphereCount, kMaxShadowSpheres);
    EXPECT_EQ(Vec3(g.shadowSpheres[0]), Vec3(0, 0, -6));
    // The fourth component holds the world radius: the primitive's 0.5 times the scale of 0.5.
    EXPECT_NEAR(g.shadowSpheres[0].w, 0.25f, 1e-3f);
    EXPECT_EQ(Vec3(g.shadowSpheres[3]), Vec3(0, 0, -3)) << "the farthest of five is left out";
    renderer->SetQuality(QualityLevel::Medium);
    Draw();
    // The two ways of casting exclude each other: one level up, the sphere list is empty and the
    // shadow pass has batches.
    EXPECT_EQ(renderer->LastPlan().globals.shadowSphereCount, 0);
    EXPECT_FALSE(renderer->LastPlan().shadowBatches.empty());
}

TEST_F(NullRendererTest, TheLowLevelDrawsCoarseMeshesAndFarOnesWhereObjectsAreAFewPixels) {
    AddCamera(Vec3(0, 2, -10));
    SceneObject& box = world.CreateObject("Box");
    box.AddComponent<MeshHolder>().SetPrimitive("roundedBox");
    box.AddComponent<MeshRenderer>();
    // The cases compare mesh addresses, so the coarse and far versions must be the same objects on
    // every call, not built anew each time.
    const RenderMesh& full = *FindPrimitive("roundedBox");
    // One row per choice of mesh: a quality level, the distance along z and the mesh expected
    // there. With the camera at z = -10, z = 190 is 200 units away and z = 5 only about 15.
    struct Case {
        QualityLevel level;
        float z;
        const RenderMesh* drawn;
        const char* why;
    } cases[] = {
        {QualityLevel::High, 190, &full, "every level above low draws the full mesh"},
        {QualityLevel::Low, 5, &full.Coarse(), "near: the coarse version"},
        {QualityLevel::Low, 190, &full.Far(), "a few pixels across: the far version"},
    };
    EXPECT_LT(full.Far().TriangleCount(), full.Coarse().TriangleCount());
    for (const Case& c : cases) {
        renderer->SetQuality(c.level);
        box.SetPosition(Vec3(0, 0, c.z));
        Draw();
        ASSERT_EQ(renderer->LastPlan().opaqueBatches.size(), 1u);
        EXPECT_EQ(renderer->LastPlan().opaqueBatches[0].mesh, c.drawn) << c.why;
    }
}

TEST_F(NullRendererTest, OpaqueInstancesDrawNearToFarAndBlendedOnesFarToNear) {
    AddCamera(Vec3(0, 0, -10));
    // Created in the order 4, -4, 0, which is neither near to far nor far to near, so only real
    // sorting can pass. Each depth gets an opaque box on the left and a blended one on the right.
    for (int z : {4, -4, 0}) {
        for (float alpha : {1.0f, 0.5f}) {
            SceneObject& o = world.CreateObject("Box");
            o.SetPosition(Vec3(alpha < 1 ? 2 : -2, 0, z));
            o.AddComponent<MeshHolder>().SetPrimitive("box");
            o.AddComponent<MeshRenderer>().MaterialCopy().color.a = alpha;
        }
    }
    Draw();
    const FramePlan& plan = renderer->LastPlan();
    ASSERT_EQ(plan.opaqueBatches.size(), 1u);
    ASSERT_EQ(plan.transparentBatches.size(), 1u);
    // The fourth column of the model matrix is the translation, so its z is the object's depth.
    // Instances of a batch lie next to each other from firstInstance on.
    auto zOf = [&](const MeshBatch& b, uint32_t i) {
        return plan.instances[b.firstInstance + i].model[3].z;
    };
    for (uint32_t i = 0; i < 3; ++i) {
        // Opaque depths must run -4, 0, 4, so that near surfaces hide later ones. Blended depths
        // run 4, 0, -4, because blending is right only over what already lies behind.
        EXPECT_EQ(zOf(plan.opaqueBatches[0], i), -4.0f + 4.0f * i);
        EXPECT_EQ(zOf(plan.transparentBatches[0], i), 4.0f - 4.0f * i);
    }
}

TEST_F(NullRendererTest, ALevelOfAThousandObjectsTakesFewDrawCalls) {
    rbtest::BuildLevelScene(world, 1000);
    // Forty separate quads with the same texture must collapse into the one interface call
    // expected below.
    for (int i = 0; i < 40; ++i) {
        UiQuad q;
        q.min = Vec2(i * 10.0f, 0);
        q.max = q.min + Vec2(8, 8);
        renderer->SubmitUi(q);
    }
    const RenderStats& s = Draw();
    EXPECT_GT(s.visibleObjects, 100);
    EXPECT_LE(s.drawCalls, 300);
    EXPECT_LE(s.drawCalls, 20) << "instancing by mesh and texture: a handful of batches per pass";
    EXPECT_EQ(s.uiDrawCalls, 1);
}

TEST_F(NullRendererTest, InterfaceQuadsKeepOrderAndBatchRunsOfOneTexture) {
    TextureId glyphs = renderer->CreateTexture(64, 64, TextureFormat::Alpha8, nullptr);
    TextureId image = renderer->CreateTexture(4, 4, TextureFormat::Rgba8, nullptr);
    EXPECT_NE(glyphs, image);
    EXPECT_EQ(static_cast<NullBackend&>(renderer->Backend()).TextureSize(glyphs),
              glm::ivec2(64, 64));
    // Neighbours with the same texture form runs of 2, 3, 1, 1 and 1 quads, hence five batches.
    // Texture 0 and glyphs come back later and must start new batches: merging them with earlier
    // runs would change what covers what.
    TextureId sequence[] = {0, 0, glyphs, glyphs, glyphs, 0, image, glyphs};
    for (TextureId t : sequence) {
        UiQuad q;
        q.max = Vec2(20, 20);
        q.texture = t;
        renderer->SubmitUi(q);
    }
    UiQuad empty;  // zero-sized quads draw nothing
    renderer->SubmitUi(empty);
    // This quad lies wholly outside its clip rectangle and must leave no vertices behind.
    UiQuad clippedAway;
    clippedAway.min = Vec2(100, 100);
    clippedAway.max = Vec2(120, 120);
    clippedAway.clipMin = Vec2(0, 0);
    clippedAway.clipMax = Vec2(50, 50);
    renderer->SubmitUi(clippedAway);
    Draw();
    const auto& batches = renderer->LastPlan().uiBatches;
    ASSERT_EQ(batches.size(), 5u);
    std::vector<TextureId> textures;
    for (auto& b : batches) textures.push_back(b.texture);
    EXPECT_EQ(textures, (std::vector<TextureId>{0, glyphs, 0, image, glyphs}));
    // Three quads at six vertices each. The whole frame holds eight quads, 48 vertices, so the
    // empty and the clipped one added nothing.
    EXPECT_EQ(batches[1].vertexCount, 18u);
    EXPECT_EQ(renderer->LastPlan().ui.size(), 48u);
    Draw();
    EXPECT_TRUE(renderer->LastPlan().ui.empty()) << "quads live for one frame";
    renderer->DestroyTexture(glyphs);
    // Only image is left in the count; texture 0, used by quads without a texture, is not part of
    // it.
    EXPECT_EQ(static_cast<NullBackend&>(renderer->Backend()).LiveTextures(), 1u);
}

TEST_F(NullRendererTest, RoundedCornersAreClampedToTheQuad) {
    UiQuad q;
    q.min = Vec2(0, 0);
    q.max = Vec2(100, 40);
    q.cornerRadius = 500;
    renderer->SubmitUi(q);
    Draw();
    ASSERT_EQ(renderer->LastPlan().ui.size(), 6u);
    // The radius is limited to half the shorter side: 40 / 2 = 20. A larger one would make
    // opposite corners overlap.
    EXPECT_FLOAT_EQ(renderer->LastPlan().ui[0].radius, 20.0f);
    EXPECT_EQ(renderer->LastPlan().ui[0].halfSize, Vec2(50, 20));
}

TEST_F(NullRendererTest, LinesAndParticlesBecomeCameraFacingQuads) {
    AddCamera(Vec3(0, 0, -10));
    SceneObject& laser = world.CreateObject("Laser");
    auto& line = laser.AddComponent<LineRenderer>();
    line.points = {Vec3(-1, 0, 0), Vec3(0, 0, 0), Vec3(1, 0, 0)};
    line.width = 0.2f;
    SceneObject& fx = world.CreateObject("Fx");
    auto& effect = fx.AddComponent<ParticleEffect>();
    effect.burst = 3;
    effect.additive = true;
    effect.Clear();  // drop the burst it played on enable
    effect.Play();
    const RenderStats& s = Draw();
    const FramePlan& plan = renderer->LastPlan();
    // Blended vertices come first in the effects list, which is why the loop below can read the
    // ribbon from index 0 up to this count. Three points make two segments of six vertices.
    EXPECT_EQ(plan.blendedEffectCount, 12u);  // two segments
    EXPECT_GE(plan.effects.size(), 12u + 6 * 3);
    for (uint32_t i = 0; i < plan.blendedEffectCount; ++i) {
        // The line runs along x and the camera looks along z, so the ribbon can widen only in y,
        // by half of its width of 0.2 to each side.
        EXPECT_NEAR(std::abs(plan.effects[i].position.y), 0.1f, 1e-4f) << "ribbon faces the camera";
        EXPECT_NEAR(plan.effects[i].position.z, 0.0f, 1e-4f);
    }
    EXPECT_EQ(s.particles, 3);
    EXPECT_EQ(s.drawCalls, 1 + 2);  // sky, blended, additive
}

TEST_F(NullRendererTest, ARendererAddedLaterFindsTheSceneOnItsFirstFrame) {
    // The ball and camera exist before the renderer joins, so it has to pick up components that
    // were already there, not only those added afterwards.
    World late;
    SceneObject& cam = late.CreateObject("Camera");
    cam.SetPosition(Vec3(0, 0, -5));
    cam.AddComponent<Camera>();
    rbtest::AddBall(late, Vec3(0), Material{});
    auto made = Renderer::CreateNull();
    Renderer* r = made.get();
    late.AddModule(std::move(made));
    late.Frame(1.0 / 60);
    EXPECT_EQ(r->LastFrameStats().visibleObjects, 1);
}

TEST_F(NullRendererTest, MissingTexturesFallBackToWhiteOnce) {
    AddCamera();
    Material m;
    m.texture.name = "no_such_texture";
    rbtest::AddBall(world, Vec3(0), m);
    Draw();
    ASSERT_EQ(renderer->LastPlan().opaqueBatches.size(), 1u);
    // The object is still drawn, with texture 0 in place of the missing one. Asking again by name
    // gives the same answer.
    EXPECT_EQ(renderer->LastPlan().opaqueBatches[0].texture, 0u);
    EXPECT_EQ(renderer->LoadTexture("no_such_texture"), 0u);
}

TEST(RenderFields, SceneDataNamesPrimitivesAndTextures) {
    RegisterRenderComponents();
    const ClassInfo* holder = Registry::Global().Find("MeshHolder");
    ASSERT_TRUE(holder);
    const FieldInfo* mesh = holder->FindField("mesh");
    ASSERT_TRUE(mesh);
    // Parsing a field needs a resolver for references to scene objects. Mesh and texture names
    // hold none, so this one may answer null.
    struct NoRefs : RefResolver {
        SceneObject* Resolve(std::string_view) override { return nullptr; }
    } refs;
    MeshAsset value;
    // FromJson returns an empty string on success and otherwise a message, so the checks against
    // "" below expect a rejection.
    EXPECT_EQ(mesh->type->FromJson(&value, JsonTree::Parse(R"("torus")").Root(), refs), "");
    EXPECT_EQ(value.mesh, FindPrimitive("torus"));
    EXPECT_NE(mesh->type->FromJson(&value, JsonTree::Parse(R"("teapot")").Root(), refs)
                  .find("unknown mesh \"teapot\""),
              std::string::npos);
    EXPECT_NE(mesh->type->FromJson(&value, JsonTree::Parse("3").Root(), refs), "");
    const FieldInfo* texture = Registry::Global().Find("MeshRenderer")->FindField("texture");
    ASSERT_TRUE(texture);
    TextureName name;
    EXPECT_EQ(texture->type->FromText(&name, "\"balls/dots\"", refs), "");
    EXPECT_EQ(name.name, "balls/dots");
    // A name that climbs out of its folder is refused, and the refusal must leave the earlier
    // value alone: the text read back next is still balls/dots.
    EXPECT_NE(texture->type->FromJson(&name, JsonTree::Parse(R"("../secret.png")").Root(), refs),
              "");
    EXPECT_EQ(texture->type->ToText(&name), "\"balls/dots\"");
}

}  // namespace
