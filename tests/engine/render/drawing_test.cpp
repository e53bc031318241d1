#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/first_pictures.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/world_bar.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace qm {
namespace {

class DrawingTest : public EngineTest {
protected:
    void SetUp() override { camera = Spawn<Camera>(R"({"Camera": {"background": "#404040"}})"); }

    // As 0xRRGGBB.
    uint32_t ColorAt(const Bitmap& shot, Vec2 world) const {
        const Vec2 pixel = Screen::ToPixels(camera->WorldToScreen(world));
        return shot.at(ToInt(pixel.x), ToInt(pixel.y)) & 0xffffff;
    }
    // A plain square, one unit wide.
    Ref<LineRenderer> Square(std::string_view fields, Ref<Node> parent = nullptr) {
        return Spawn<LineRenderer>(
            fmt::format(R"({{"LineRenderer": {{"points": [[-0.5, 0], [0.5, 0]], "width": 1, {}}}}})", fields),
            parent);
    }

    Ref<Camera> camera;
};

// A scene of a camera and one picture.
std::string HeldScene(std::string_view picture) {
    return fmt::format(
        R"({{"children": {{"Camera": {{"Camera": {{}}}}, "Shown": {{"Sprite": {{"picture": "{}",
        "size": 3}}}}}}}})",
        picture);
}

std::vector<std::string> HeldLabels() {
    std::vector<std::string> labels;
    for (const RenderDevice::Held& texture : OffscreenTextures()) labels.push_back(texture.label);
    std::sort(labels.begin(), labels.end());
    return labels;
}

// Stands in for a canvas: draws the nodes below it in screen space, within a clip.
struct Host : Renderer {
    bool DrawsDescendants() const override { return true; }
    void Draw(DrawList& list, const Affine&) override {
        list.PushClip({{0, 0}, {540, 1920}});
        DrawSubtree(*node->Child(0), list);
        list.PopClip();
    }
};

// The game's portrait screen grows taller with the window, and is letterboxed beyond that. The editor's wide
// layout grows wider, and a window narrower than it was made for, a portrait screen's above all, shows all of
// it smaller, with bars above and below, rather than cutting off its side.
TEST_F(DrawingTest, TheScreenGrowsWithTheWindowAndIsLetterboxedBeyondThat) {
    using enum Screen::Shape;
    const struct {
        Screen::Shape shape;
        Vec2 output, size, bottomLeftPixel;
    } kCases[] = {
        {Portrait, {540, 960}, {1080, 1920}, {0, 960}},   {Portrait, {540, 1100}, {1080, 2200}, {0, 1100}},
        {Portrait, {540, 1400}, {1080, 2400}, {0, 1300}}, {Portrait, {1540, 960}, {1080, 1920}, {500, 960}},
        {Wide, {3360, 1920}, {3360, 1920}, {0, 1920}},    {Wide, {2400, 1200}, {3840, 1920}, {0, 1200}},
        {Wide, {1680, 1920}, {3360, 1920}, {0, 1440}},    {Wide, {1080, 1920}, {3360, 1920}, {0, 1269}},
    };
    for (const auto& [shape, output, size, bottomLeftPixel] : kCases) {
        Screen::SetShape(shape);
        Screen::SetOutputSize(output);
        EXPECT_EQ(Screen::size(), size);
        EXPECT_EQ(Screen::ToPixels({0, 0}), bottomLeftPixel);
        EXPECT_LE(Screen::ToPixels(size).x, output.x);
        EXPECT_LT(glm::distance(Screen::FromPixels(Screen::ToPixels({100, 300})), Vec2(100, 300)), 1e-3f);
    }
}

TEST_F(DrawingTest, ACameraDrawsWhereItsConversionsSayAndOnlyInItsViewport) {
    EXPECT_EQ(camera->ViewportToWorld({1, 1}), Vec2(2.8125f, 5));
    EXPECT_FALSE(camera->IsVisible({0, 5}));
    camera->viewport = {{0.5f, 0}, {1, 0.5f}};
    camera->node->SetPosition({2.7f, 3});
    Square(R"("color": "#ff0000")");
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(ColorAt(shot, {0.4f, 0.4f}), 0xff0000);
    EXPECT_EQ(ColorAt(shot, {0.6f, 0.4f}), 0x404040);
    EXPECT_EQ(ColorAt(shot, {-0.4f, 0}), 0x000000);
}

TEST_F(DrawingTest, LayerThenOrderThenEnablingDecideWhatIsOnTop) {
    const auto red = Square(R"("color": "#ff0000")"), green = Square(R"("color": "#00ff00")");
    const auto top = [&] { return ColorAt(CaptureScreen(), {0, 0}); };
    EXPECT_EQ(top(), 0x00ff00);
    red->node->SetActive(false);
    red->node->SetActive(true);
    EXPECT_EQ(top(), 0xff0000);
    green->SetSortingOrder(1);
    EXPECT_EQ(top(), 0x00ff00);
    red->SetSortingLayer(SortingLayer::Bullet);
    EXPECT_EQ(top(), 0xff0000);
    red->additive = true;
    EXPECT_EQ(top(), 0xffff00);
    Destroy(red->node);
    green->SetVisible(false);
    RunFrames();
    EXPECT_EQ(top(), 0x404040);
}

TEST_F(DrawingTest, RenderersBelowACanvasAreDrawnOnlyByIt) {
    const Ref<Node> stage = Spawn(R"({"position": [540, 960], "scale": 192})", Make<Host>()->node);
    Square(R"("color": "#ff0000")", stage);
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(ColorAt(shot, {-0.4f, 0.4f}), 0xff0000);
    EXPECT_EQ(ColorAt(shot, {0.4f, 0.4f}), 0x404040);

    stage->SetPosition({0, 0});  // where the camera would see it fill the screen
    EXPECT_EQ(ColorAt(CaptureScreen(), {0, 0}), 0x404040);
}

TEST_F(DrawingTest, ASpriteFlashesAndCastsAShadowWithoutBreakingTheBatch) {
    const auto sprite = Spawn<Sprite>(
        R"({"Sprite": {"picture": "engine/fx/dot", "color": "#ff0000", "size": 1, "shadow": 3}})");
    Spawn(R"({"position": [2, 2], "scale": 0.1, "Sprite": {"picture": "engine/fx/glow", "additive": true}})");
    sprite->Flash();
    DrawList list;
    DrawFrame(list);
    EXPECT_EQ(list.batches().size(), 2) << "the background, and everything else";
    EXPECT_GT(ColorAt(CaptureScreen(), {0, 0}), 0xffb0b0);

    RunFor(0.2);
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(ColorAt(shot, {0, 0}), 0xff0000);
    EXPECT_LT(ColorAt(shot, {0.45f, -0.69f}), 0x383838);
    for (float x = 0; x > -0.6f; x -= 0.01f) EXPECT_GE(ColorAt(shot, {x, 0}) >> 16, 0x40) << "a dark fringe";
}

TEST_F(DrawingTest, ALayeredBarDrainsItsTopLayerOverTheNext) {
    const auto bar = Spawn<WorldBar>(R"({"WorldBar": {"size": [4, 0.6], "maxValue": 100, "value": 100,
        "layers": 4, "layerColors": ["#ff0000", "#00ff00", "#0000ff", "#ffffff"]}})");
    struct Case {
        float value;
        int left;
        float fill;
    };
    for (const Case& c : {Case{100, 4, 1}, Case{76, 4, 0.04f}, Case{75, 3, 1}, Case{60, 3, 0.4f},
                          Case{0.5f, 1, 0.02f}, Case{0, 0, 0}}) {
        bar->SetValue(c.value);
        EXPECT_EQ(bar->layersLeft(), c.left) << c.value;
        EXPECT_NEAR(bar->topLayerFill(), c.fill, 1e-4f) << c.value;
    }

    // The bar's picture shades its pill a little, so the colours are told apart by their strong channel.
    const auto strong = [](uint32_t rgb) {
        std::string channels;
        for (const auto& [name, shift] :
             {std::pair("red", 16), std::pair("green", 8), std::pair("blue", 0)}) {
            if ((rgb >> shift & 0xff) > 0x80) channels += name;
        }
        return channels;
    };
    bar->SetValue(60);
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(strong(ColorAt(shot, {-1.5f, 0})), "blue") << "the third layer, two fifths full";
    EXPECT_EQ(strong(ColorAt(shot, {1.5f, 0})), "green") << "the second, under it";
    bar->SetValue(10);
    EXPECT_EQ(strong(ColorAt(CaptureScreen(), {1.5f, 0})), "")
        << "the last layer has only the track under it";
}

TEST_F(DrawingTest, DownloadedImagesAreCheckedBeforeTheyAreDecoded) {
    const std::filesystem::path file = testing::TempDir() + fmt::format("picture{}.png", getpid());
    Bitmap image(5, 3);
    std::fill(image.pixels.begin(), image.pixels.end(), 0xff0000ff);
    image.SavePng(file);
    const std::string png = (std::stringstream() << std::ifstream(file).rdbuf()).str();
    std::filesystem::remove(file);

    const auto sprite = Spawn<Sprite>(R"({"Sprite": {"size": 1}})");
    sprite->SetPicture(Picture::FromImageBytes(png));
    EXPECT_EQ(sprite->picture().size(), Vec2(5, 3));
    EXPECT_EQ(ColorAt(CaptureScreen(), {0.48f, 0.48f}), 0x0000ff);

    std::string huge = png;
    huge[17] = 1;
    for (const std::string& bad :
         {huge, png.substr(0, 40), std::string("<svg/>"), std::string("\xff\xd8\xff\xe0"), {}}) {
        EXPECT_FALSE(Picture::FromImageBytes(bad));
    }
}

// A worker makes the sheet's pixels; what goes wrong there is reported as anywhere else, once.
TEST_F(DrawingTest, ASheetThatCannotBeMadeIsReportedOnceAndLeftOut) {
    const AtlasRegion region{
        .name = "broken/sheet", .pixels = {8, 8, 8, 8}, .bounds = Rect::Around({}, {8, 8})};
    const auto atlas = std::make_shared<Atlas>(24, 24, std::vector{region}, [] { return Bitmap(16, 16); });
    const auto sprite = Spawn<Sprite>(R"({"Sprite": {"size": 1}})");
    sprite->SetPicture(Picture(std::shared_ptr<const AtlasRegion>(atlas, &atlas->regions().front())));
    EXPECT_EQ(ColorAt(CaptureScreen(), {0, 0}), 0x404040);
    ExpectError("The atlas of 'broken/sheet' does not match its index");
    EXPECT_EQ(ColorAt(CaptureScreen(), {0, 0}), 0x404040);
    EXPECT_THAT(Errors::Take(), testing::IsEmpty()) << "made again";
}

TEST_F(DrawingTest, AMissingPictureIsALoadError) {
    EXPECT_THROW(Spawn(R"({"Sprite": {"picture": "engine/fx/absent"}})"), ContentError);
    EXPECT_FALSE(Picture::Find("no/such/sheet"));
}

TEST_F(DrawingTest, ABurstStartsWhereTheEffectIsPutAndLeavesTheGamesDiceAlone) {
    const auto effect =
        Spawn<ParticleSystem>(R"({"ParticleSystem": {"burst": 5, "size": [0.5, 1], "lifetime": 0.5}})");
    int stops = 0;
    effect->onStopped.Connect(effect, [&] { ++stops; });
    effect->node->SetPosition({2, 2});
    RandomSource untouched = Random::Shared();
    RunFrames();
    EXPECT_EQ(Random::Float(), untouched.Float(0, 1));
    const Bitmap shot = CaptureScreen();
    EXPECT_EQ(ColorAt(shot, {2, 2}), 0xffffff);
    EXPECT_EQ(ColorAt(shot, {0, 0}), 0x404040);

    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(effect->particleCount(), 5);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(DrawingTest, AReusedTrailDoesNotReachBackToItsLastPlace) {
    const auto trail = Spawn<TrailRenderer>(R"({"TrailRenderer": {"width": 1}})");
    RunFrames();
    trail->node->SetPosition({2, 0});
    RunFrames();
    EXPECT_NE(ColorAt(CaptureScreen(), {1, 0}), 0x404040);
    trail->node->SetActive(false);
    trail->node->SetPosition({0, 0});
    trail->node->SetActive(true);
    RunFrames();
    EXPECT_EQ(ColorAt(CaptureScreen(), {1, 0}), 0x404040);
}

// Only a sprite's flash and shadow draw from the masks, so that a sheet keeps them only once a sprite that
// may flash or cast a shadow shows one of its pictures; without them, its pictures draw as they did with
// them, at each of the smaller copies' sizes.
TEST_F(DrawingTest, ASheetKeepsItsMasksOnlyForSpritesThatFlashOrCastShadows) {
    const Picture picture = Picture::Named("engine/fx/dot");
    const Atlas& atlas = *picture.region().atlas;
    std::vector<Ref<Sprite>> sprites;
    for (const float size : {1.5f, 0.7f, 0.3f}) {  // from the half, the quarter and the eighth
        sprites.push_back(Spawn<Sprite>(fmt::format(
            R"({{"position": [{}, 0], "Sprite": {{"picture": "engine/fx/dot", "color": "#ffc080", "size": {}}}}})",
            size * 2 - 2, size)));
    }
    const auto held = [] {
        const std::vector<RenderDevice::Held> textures = OffscreenTextures();
        std::set<std::pair<int, int>> sizes;
        for (const RenderDevice::Held& texture : textures) sizes.insert({texture.width, texture.height});
        return sizes;
    };
    const Bitmap without = CaptureScreen();
    const Texture& plain = atlas.TextureOf(Atlas::Plane::Half);
    EXPECT_THAT(held(), testing::ElementsAre(std::pair(plain.width(), plain.height())));

    sprites[0]->MayFlash();
    const Bitmap with = CaptureScreen();
    const Texture& masked = atlas.TextureOf(Atlas::Plane::Half);
    EXPECT_NE(&masked, &plain);
    EXPECT_EQ(&masked, &atlas.TextureOf(Atlas::Plane::Silhouette));
    EXPECT_THAT(held(), testing::Contains(std::pair(masked.width(), masked.height())));
    EXPECT_EQ(plain.width() * plain.height() * 11, masked.width() * masked.height() * 6)
        << "3/8 of the sheet, not 11/16";
    EXPECT_EQ(with.pixels, without.pixels);

    // A shadow says so too, and a flash drawn unannounced still finds its masks.
    const AtlasRegion region{
        .name = "test/square", .pixels = {8, 8, 8, 8}, .bounds = Rect::Around({}, {8, 8})};
    for (const bool shadow : {true, false}) {
        SCOPED_TRACE(shadow ? "a shadow" : "an unannounced flash");
        const auto other =
            std::make_shared<Atlas>(24, 24, std::vector{region}, [] { return Bitmap(24, 24); });
        const Picture square(std::shared_ptr<const AtlasRegion>(other, &other->regions().front()));
        const Texture& before = other->TextureOf(Atlas::Plane::Half);
        DrawList list;
        if (shadow) {
            Spawn<Sprite>(R"({"position": [3, 3], "Sprite": {"size": 1, "shadow": 1}})")->SetPicture(square);
            DrawFrame(list);
        } else {
            list.Quad(square, {}, Rect::Around({}, {1, 1}), {kWhite, Blend::Silhouette});
        }
        EXPECT_NE(&other->TextureOf(Atlas::Plane::Half), &before);
        EXPECT_EQ(&other->TextureOf(Atlas::Plane::Half), &other->TextureOf(Atlas::Plane::Shadow));
    }
    // A picture set after its sprite announced the flashes, as a plane's evolution is, has its sheet take the
    // masks before it is first drawn.
    const auto evolution =
        std::make_shared<Atlas>(24, 24, std::vector{region}, [] { return Bitmap(24, 24); });
    const Texture& unmasked = evolution->TextureOf(Atlas::Plane::Half);
    const Ref<Sprite> hull = Spawn<Sprite>(R"({"Sprite": {"size": 1}})");
    hull->MayFlash();
    hull->SetPicture(Picture(std::shared_ptr<const AtlasRegion>(evolution, &evolution->regions().front())));
    EXPECT_NE(&evolution->TextureOf(Atlas::Plane::Half), &unmasked);
}

// A plane's evolutions are pages apart, a small window draws from the halves alone, and a scene's textures go
// with it, but for what the scene that follows draws, or drew first when it came before.
TEST_F(DrawingTest, OnlyTheTexturesOfWhatTheSceneDrawsAreHeld) {
    Resources::Define("scenes/Hangar", HeldScene("planes/kestrel/LV1"));
    Resources::Define("scenes/Battle", HeldScene("engine/fx/dot"));
    Scenes::LoadNow("Hangar");
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("planes/kestrel (smaller)"));
    Screen::SetOutputSize({1080, 1920});
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("planes/kestrel", "planes/kestrel (smaller)"));

    Scenes::LoadNow("Battle");
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("engine/fx"));
}

// Held back behind a loading screen, a scene that has come before finds what it drew first then made ready,
// and one that comes for the first time what it names.
TEST_F(DrawingTest, AScenesFirstSheetsAreMadeWhileItWaitsToBeShown) {
    Resources::Define("scenes/Hangar", HeldScene("planes/kestrel/LV1"));
    Resources::Define("scenes/Battle", HeldScene("engine/fx/dot"));
    Scenes::LoadNow("Hangar");
    CaptureScreen();
    Scenes::LoadNow("Battle");
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("engine/fx (smaller)"));

    const Ref<SceneLoad> load = Scenes::Load("Hangar");
    load->allowActivation = false;
    EXPECT_TRUE(RunUntil([&] {
        CaptureScreen();
        return HeldLabels() == std::vector<std::string>{"engine/fx (smaller)", "planes/kestrel (smaller)"};
    }));
    load->allowActivation = true;
    RunFrames();
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("planes/kestrel (smaller)"));

    // One that has not come before has made what it names as shown first, passing over an empty name.
    Resources::Define("scenes/Shop", R"({"FirstPictures": {"pictures": ["icons/currency/gold", ""]}})");
    Scenes::Load("Shop")->allowActivation = false;
    EXPECT_TRUE(RunUntil([&] {
        CaptureScreen();
        return HeldLabels() ==
               std::vector<std::string>{"icons/currency (smaller)", "planes/kestrel (smaller)"};
    }));
}

// Behind a loading screen that covers it, the scene that goes is no longer drawn, and lets its textures go
// before the coming scene is built and its textures are made; the screen shows the same. While no scene
// comes, what a cover hides is kept, as the cover may go at any time.
TEST_F(DrawingTest, ACoveredScenesTexturesGoBeforeTheComingScenesAreMade) {
    Resources::Define("scenes/Hangar", HeldScene("planes/kestrel/LV1"));
    Resources::Define("scenes/Battle", R"({"FirstPictures": {"pictures": ["engine/fx/dot"]},
        "children": {"Camera": {"Camera": {}}, "Shown": {"Sprite": {"picture": "engine/fx/dot"}}}})");
    Scenes::LoadNow("Hangar");
    Spawn(R"({"Canvas": {}, "children": {"Cover": {"base": "ui/Backdrop"}}})");
    const Bitmap covered = CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("planes/kestrel (smaller)", "ui/decor (smaller)"));

    const Ref<SceneLoad> load = Scenes::Load("Battle");
    load->allowActivation = false;
    // From the frame in which the load is asked for, before building the coming scene adds to what is held.
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::Not(testing::Contains("planes/kestrel (smaller)")));
    EXPECT_TRUE(RunUntil([&] {
        EXPECT_EQ(CaptureScreen().pixels, covered.pixels);
        const std::vector<std::string> labels = HeldLabels();
        EXPECT_FALSE(std::ranges::count(labels, "planes/kestrel (smaller)") &&
                     std::ranges::count(labels, "engine/fx (smaller)"));
        return labels == std::vector<std::string>{"engine/fx (smaller)", "ui/decor (smaller)"};
    }));
    load->allowActivation = true;
    RunFrames();
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::ElementsAre("engine/fx (smaller)"));
}

// But the sheets of the going scene's sprites stay under the cover: the player's plane, say, is shown by the
// next scene too, whose first drawing would otherwise wait for its sheet to be made again.
TEST_F(DrawingTest, ACoveredScenesSpriteSheetsStayForTheNextScene) {
    Resources::Define("scenes/Hangar", R"({"children": {"Camera": {"Camera": {}},
        "Shown": {"Sprite": {"picture": "planes/kestrel/LV1", "size": 3, "shadow": 1}}}})");
    Resources::Define("scenes/Battle", R"({"FirstPictures": {"pictures": ["engine/fx/dot"]},
        "children": {"Camera": {"Camera": {}}, "Shown": {"Sprite": {"picture": "engine/fx/dot"}}}})");
    Scenes::LoadNow("Hangar");
    Spawn(R"({"Canvas": {}, "children": {"Cover": {"base": "ui/Backdrop"}}})");
    CaptureScreen();
    const Ref<SceneLoad> load = Scenes::Load("Battle");
    load->allowActivation = false;
    EXPECT_TRUE(RunUntil([&] {
        CaptureScreen();
        return std::ranges::count(HeldLabels(), "engine/fx (smaller)") == 1;
    }));
    RunFrames(3);
    CaptureScreen();
    EXPECT_THAT(HeldLabels(), testing::Contains("planes/kestrel (smaller)"));
}

// A scene names what it shows first on its root, read without building it; a device begins those sheets as
// it opens, passing over an empty name, and keeps those that the first scene draws.
TEST_F(DrawingTest, TheSheetsThatAFirstSceneNamesAreBegunAsTheDeviceOpens) {
    Resources::Define("scenes/Hangar",
                      R"({"FirstPictures": {"pictures": ["planes/kestrel/LV1", "engine/fx/dot", ""]},
        "children": {"Camera": {"Camera": {}}, "Shown": {"Sprite": {"picture": "planes/kestrel/LV1"}}}})");
    Resources::Define("scenes/Bare", "{}");
    Resources::Define("scenes/Misnamed", R"({"FirstPictures": {"pictures": ["planes/kestrel/LV9"]}})");
    EXPECT_THAT(FirstPictures::Of("Bare"), testing::IsEmpty());
    EXPECT_THROW(FirstPictures::Of("Misnamed"), ContentError);
    // A sprite's picture is named apart, so that its sheet is made with the masks from the start.
    Resources::Define("scenes/Flier", R"({"FirstPictures": {"pictures": ["icons/currency/gold"],
        "sprites": ["planes/kestrel/LV2"]}})");
    const std::vector<Picture> flier = FirstPictures::Of("Flier");
    ASSERT_EQ(flier.size(), 2);
    for (const Picture& picture : flier) {
        const Atlas& atlas = *picture.region().atlas;
        const Texture& half = atlas.TextureOf(Atlas::Plane::Half);  // before a shadow would ask for the masks
        EXPECT_EQ(&half == &atlas.TextureOf(Atlas::Plane::Shadow), picture.name() == "planes/kestrel/LV2")
            << picture.name();
    }

    CaptureScreen();                        // so that the video is up
    constexpr std::uint32_t kHidden = 0x8;  // as SDL has it
    RenderDevice device{"", 1, 1, kHidden, false, FirstPictures::Of("Hangar")};
    Scenes::LoadNow("Hangar");
    DrawList list;
    DrawFrame(list);
    device.Render(list);
    std::vector<std::string> labels;
    for (const RenderDevice::Held& held : device.HeldTextures()) labels.push_back(held.label);
    EXPECT_THAT(labels, testing::ElementsAre("planes/kestrel (smaller)"));
    EXPECT_EQ(device.TakeMaking().textures, 1);
}

}  // namespace
}  // namespace qm
