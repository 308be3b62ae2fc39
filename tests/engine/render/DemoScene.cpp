/*
 * Builds two fixed scenes for rendering: a showcase with one example of many materials and
 * effects, and a grid of any number of shapes. Both fill the World they are given with a camera, a
 * directional light and objects made by AddShape or AddBall, which pair a MeshHolder with a
 * MeshRenderer. All positions, colours and patterns come from constants or the loop index, so the
 * same call always sets up the same scene.
 */
#include "DemoScene.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

using namespace rb;

namespace rbtest {

namespace {
// Splits 0xRRGGBB into channels from 0 to 1 with full opacity. 0xFF6B4A has the bytes 255, 107 and
// 74 and becomes about (1, 0.42, 0.29).
Color Hex(uint32_t rgb) {
    return Color(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f,
                 1);
}

SceneObject& AddShape(World& world, const char* mesh, const Vec3& position, const Vec3& scale,
                      const Color& color, const Vec3& euler = Vec3(0)) {
    // The mesh name serves as the object's name too, so several objects in a scene can share one.
    SceneObject& obj = world.CreateObject(mesh);
    obj.SetPosition(position);
    obj.SetLocalScale(scale);
    obj.SetRotation(QuatFromEuler(euler));
    obj.AddComponent<MeshHolder>().SetPrimitive(mesh);
    // The material is edited in place on the renderer. Callers that want another pattern, gloss or
    // emission fetch the renderer from the returned object and change it afterwards.
    auto& r = obj.AddComponent<MeshRenderer>();
    r.material.color = color;
    r.material.gloss = 0.25f;
    return obj;
}

// Both colours are always stored, also for patterns such as Solid that are passed plain white as
// the second one.
Material Look(MaterialPattern pattern, uint32_t a, uint32_t b, float gloss = 0.6f) {
    Material m;
    m.pattern = pattern;
    m.color = Hex(a);
    m.secondColor = Hex(b);
    m.gloss = gloss;
    return m;
}
}  // namespace

SceneObject& AddBall(World& world, const Vec3& position, const Material& material) {
    SceneObject& ball = world.CreateObject("Ball");
    ball.SetPosition(position);
    ball.AddComponent<MeshHolder>().SetPrimitive("sphere");
    // The whole material is replaced, whereas AddShape changes only colour and gloss and leaves
    // the other fields at their defaults.
    ball.AddComponent<MeshRenderer>().SetMaterial(material);
    return ball;
}

void BuildDemoScene(World& world) {
    SceneObject& cam = world.CreateObject("Camera");
    cam.SetPosition(Vec3(0, 4.2f, -8.5f));
    // The view direction is the target point minus the camera's position, so the position has to
    // be set before this line.
    cam.SetRotation(LookRotation(Vec3(0, 0.6f, 1.0f) - cam.Position()));
    cam.AddComponent<Camera>().fieldOfView = 50;

    SceneObject& sun = world.CreateObject("Sun");
    // A light's direction comes from its object's rotation; the negative y makes it shine
    // downwards.
    sun.SetRotation(LookRotation(Vec3(0.55f, -1.0f, 0.3f)));
    sun.AddComponent<DirectionalLight>();

    // The course: a floating rounded slab with raised pastel blocks.
    AddShape(world, "roundedBox", Vec3(0, -0.25f, 1.5f), Vec3(11, 0.5f, 9), Hex(0xF4EEE6));
    AddShape(world, "roundedBox", Vec3(0, -0.25f, 9.5f), Vec3(4, 0.5f, 6), Hex(0xB8E1F2));
    AddShape(world, "roundedBox", Vec3(-4.3f, 0.5f, 4.6f), Vec3(1.6f, 1.0f, 1.6f), Hex(0xFFC8DD));
    AddShape(world, "roundedBox", Vec3(4.4f, 0.75f, 4.2f), Vec3(1.4f, 1.5f, 1.4f), Hex(0xCDB4DB));
    AddShape(world, "roundedBox", Vec3(3.2f, 0.25f, -1.2f), Vec3(1.2f, 0.5f, 1.2f), Hex(0xBDE0FE));
    AddShape(world, "cylinder", Vec3(-2.2f, 0.35f, 5.6f), Vec3(1.0f, 0.7f, 1.0f), Hex(0xA2D2FF));
    AddShape(world, "capsule", Vec3(1.5f, 0.9f, 6.0f), Vec3(0.6f, 0.9f, 0.6f), Hex(0xFFAFCC));
    SceneObject& coin = AddShape(world, "torus", Vec3(-1.2f, 0.9f, 1.8f), Vec3(0.9f), Hex(0xFFC93C),
                                 Vec3(90, 30, 0));
    // AddShape has no parameter for the pattern and gives every shape a gloss of 0.25, so the
    // coin's metallic look is set here.
    coin.GetComponent<MeshRenderer>()->material.pattern = MaterialPattern::Metallic;
    coin.GetComponent<MeshRenderer>()->material.gloss = 0.9f;
    // A hazard in the signal colour, gently emissive.
    SceneObject& hazard = AddShape(world, "roundedBox", Vec3(0.8f, 0.2f, 3.6f),
                                   Vec3(2.2f, 0.4f, 0.5f), Hex(0xFF6B4A));
    hazard.GetComponent<MeshRenderer>()->material.emission = Color(1.0f, 0.35f, 0.2f, 0.35f);

    // Balls of eight looks.
    const Material looks[] = {
        Look(MaterialPattern::Solid, 0xFF8FAB, 0xFFFFFF),
        Look(MaterialPattern::TwoTone, 0x8ECAE6, 0xFFB703),
        Look(MaterialPattern::Stripes, 0xFFFFFF, 0x7BC67E),
        Look(MaterialPattern::Checker, 0xFFFFFF, 0xE63946),
        Look(MaterialPattern::Dots, 0x6C63FF, 0xFFFFFF),
        Look(MaterialPattern::Marble, 0xF1F1F1, 0x8D99AE, 0.8f),
        Look(MaterialPattern::Metallic, 0xD8DEE9, 0xFFFFFF, 0.95f),
        Look(MaterialPattern::Glowing, 0x72EFDD, 0xFFFFFF),
    };
    // The bound must match the number of looks. The balls stand 1 apart from x = -3.5 to 3.5 and
    // alternate between z = -0.6 and 0.4. The turn grows with the index, up to 140 and 245 degrees
    // for the last one, so the patterns are seen from different sides.
    for (int i = 0; i < 8; ++i) {
        float x = -3.5f + i * 1.0f;
        float z = (i % 2) ? 0.4f : -0.6f;
        SceneObject& ball = AddBall(world, Vec3(x, 0.5f, z), looks[i]);
        ball.SetRotation(QuatFromEuler(Vec3(20.0f * i, 35.0f * i, 0)));
    }

    // A laser between two posts.
    AddShape(world, "cylinder", Vec3(-3.0f, 0.6f, 3.2f), Vec3(0.25f, 1.2f, 0.25f), Hex(0xE5E5E5));
    AddShape(world, "cylinder", Vec3(3.0f, 0.6f, 3.2f), Vec3(0.25f, 1.2f, 0.25f), Hex(0xE5E5E5));
    SceneObject& laser = world.CreateObject("Laser");
    auto& line = laser.AddComponent<LineRenderer>();
    // The ends lie on the axes of the two posts at x = -3 and 3, so the beam appears to come out
    // of them.
    line.points = {Vec3(-3.0f, 0.9f, 3.2f), Vec3(3.0f, 0.9f, 3.2f)};
    line.width = 0.14f;
    line.color = Color(1.0f, 0.25f, 0.3f, 0.95f);

    // A trail left by a ball rolling across the front.
    SceneObject& runner = AddBall(world, Vec3(-2.0f, 0.5f, -2.2f),
                                  Look(MaterialPattern::Stripes, 0xFFD166, 0xEF476F));
    auto& trail = runner.AddComponent<ParticleEffect>();
    trail.looping = true;
    // With no burst, particles come only from the steady rate, which is what draws an even trail.
    trail.burst = 0;
    trail.rate = 90;
    trail.lifetime = 0.8f;
    trail.startSpeed = 0.3f;
    trail.startSize = 0.55f;
    trail.endSize = 0.05f;
    trail.drag = 2;
    trail.startColor = Color(1.0f, 0.85f, 0.45f, 0.9f);
    trail.endColor = Color(1.0f, 0.55f, 0.7f, 0.0f);
    // Simulates the trail by hand so that it already exists in the first picture. Forty steps of
    // 1/60 s make 0.67 s, less than the lifetime of 0.8, while the ball moves 39 * 0.06 = 2.34 to
    // x = 0.34. Moving and simulating must alternate: after a single jump the particles would all
    // start from one place.
    for (int i = 0; i < 40; ++i) {
        runner.SetPosition(Vec3(-2.0f + i * 0.06f, 0.5f, -2.2f));
        trail.Simulate(1.0f / 60);
    }
}

// Places count shapes in rows of ten; a count of 0 leaves just the camera and the light.
void BuildLevelScene(World& world, int count) {
    SceneObject& cam = world.CreateObject("Camera");
    cam.SetPosition(Vec3(0, 6, -10));
    cam.SetRotation(LookRotation(Vec3(0, -0.35f, 1)));
    cam.AddComponent<Camera>();
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(LookRotation(Vec3(-0.4f, -1, 0.5f)));
    sun.AddComponent<DirectionalLight>();
    const char* meshes[] = {"roundedBox", "roundedBox", "box", "torus", "sphere", "cylinder"};
    const uint32_t palette[] = {0xFFC8DD, 0xBDE0FE, 0xCDB4DB, 0xA2D2FF, 0xFFAFCC, 0xF4EEE6};
    for (int i = 0; i < count; ++i) {
        // Shape and colour both repeat every 6 objects and the pattern every 8, so the full
        // combination recurs after 24. For i = 23 this gives a cylinder in row 2, column 3, at x =
        // -3 and z = 4, with pattern 7.
        int kind = i % 6;
        int row = i / 10, col = i % 10;
        // Torus and sphere, kinds 3 and 4, are raised by 1 above the others.
        Vec3 p(-9.0f + col * 2.0f, (kind == 3 || kind == 4) ? 1.0f : 0.0f, row * 2.0f);
        // The box kinds are scaled to 1.9 on a grid spacing of 2, which keeps neighbours just
        // apart; the other shapes get 0.8.
        SceneObject& obj =
            AddShape(world, meshes[kind], p, Vec3(kind < 3 ? 1.9f : 0.8f), Hex(palette[i % 6]));
        obj.GetComponent<MeshRenderer>()->material.pattern = static_cast<MaterialPattern>(i % 8);
    }
}

}  // namespace rbtest
