#pragma once
// A small world for render tests: an engine with a render system on the null device (which records
// its calls) or on the software renderer (real pixels), and a main camera at (0, 0) with size 6
// looking at a 1280x720 output: 60 pixels per world unit, world (0, 0) at pixel (640, 360).

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/null/NullRenderDevice.h"
#include "engine/render/sdl/SdlRenderDevice.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rendertest {

class RenderWorld : public ::testing::Test {
protected:
    void SetUp() override {
        bb::Log::SetStderrEnabled(false);
        engine = std::make_unique<bb::Engine>();
    }
    void TearDown() override {
        engine.reset();
        bb::MaterialLibrary::Clear();
        bb::TextureLibrary::Clear();
        bb::Log::Reset();
    }
    // Puts the render system on the null device; its calls are recorded.
    void UseNullDevice(bb::IntSize size = {1280, 720}) {
        auto device = std::make_unique<bb::NullRenderDevice>(size);
        device->SetRecording(true);
        null = device.get();
        render = &engine->AddSystem(std::make_unique<bb::RenderSystem>(std::move(device)));
    }
    // Puts the render system on SDL's software renderer (real pixels, no display).
    void UseSoftwareDevice(int width = 1280, int height = 720) {
        std::string error;
        auto device = bb::SdlRenderDevice::CreateSurface(width, height, error);
        ASSERT_TRUE(device) << error;
        render = &engine->AddSystem(std::make_unique<bb::RenderSystem>(std::move(device)));
    }
    bb::Camera* MainCamera(bb::Vec2 at = {0, 0}, float size = 6) {
        bb::SceneObject* o = engine->CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition({at.x, at.y, -10});
        auto* camera = o->AddComponent<bb::Camera>();
        camera->orthographicSize = size;
        return camera;
    }
    bb::SpriteRenderer* Sprite(const std::string& name, bb::Vec2 at, bb::SpriteShape shape, bb::Color color,
                               bb::Vec2 size = {1, 1}) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* s = o->AddComponent<bb::SpriteRenderer>();
        s->shape = shape;
        s->color = color;
        s->size = size;
        return s;
    }
    // Draws one frame and reads the output back (software device only).
    std::shared_ptr<bb::Texture> Frame() {
        render->RenderFrame(*engine);
        auto image = bb::Texture::Create(1, 1);
        EXPECT_TRUE(render->ReadPixels(nullptr, *image));
        return image;
    }
    // The pixel at (x, y) with y counted from the bottom, as the game counts screen pixels.
    static bb::Color32 At(const bb::Texture& image, int x, int y) {
        return bb::ToColor32(image.GetPixel(x, image.height() - 1 - y));
    }

    std::unique_ptr<bb::Engine> engine;
    bb::RenderSystem* render = nullptr;
    bb::NullRenderDevice* null = nullptr;
};

// Colours compared within a couple of steps (blending rounds).
inline ::testing::AssertionResult Near(bb::Color32 a, bb::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    if (d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") vs ("
                                         << int(b.r) << "," << int(b.g) << "," << int(b.b) << ")";
}

} // namespace rendertest
