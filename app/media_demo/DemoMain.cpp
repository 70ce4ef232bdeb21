// zellora-demo: shows the start-up atlas, rich text and sounds through the SDL backend.
//   zellora-demo                          a window; click to hear a piece, Escape quits
//   zellora-demo --headless --screenshot out.png [--size 720x1280]
//   zellora-demo --atlas sheet.png        writes the sprite sheet and exits
//   zellora-demo --wav DIR                writes every sound as DIR/<name>.wav and exits
//   zellora-demo --icons DIR              writes the game's icon in the usual sizes and exits
#include <cmath>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/media/DrawList.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

using media::Color;
using media::Vec2;

// The result points into the vector itself, so it is valid for as long as the vector is neither
// changed nor destroyed. An unknown name gives null; the callers in main test for that, so a
// missing sound is skipped silently.
const media::AudioClip* FindClip(const std::vector<media::AudioClip>& clips, const char* name) {
    for (const media::AudioClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// The y axis points up here: the two vertices at y 0 carry the bottom colour and the two at h the
// top one. The two triangles share the diagonal from vertex 0 to vertex 2 and together cover the
// whole w by h area.
void Background(media::DrawList& dl, float w, float h) {
    const Color top = Color::Hex(0x34448A), bottom = Color::Hex(0x161C3D);
    media::Vertex v[4] = {{{0, 0}, bottom, {}}, {{w, 0}, bottom, {}}, {{w, h}, top, {}}, {{0, h}, top, {}}};
    const int32_t idx[6] = {0, 1, 2, 0, 2, 3};
    dl.Triangles(v, idx);
}

// Height 0 means that the image keeps its proportions: a 56 x 64 sprite drawn 35 wide comes out 35
// * 64 / 56 = 40 high. A name the atlas does not know draws nothing, so a typo shows as a gap and
// not as an error.
void Sprite(media::DrawList& dl, const media::Atlas& atlas, const char* name, Vec2 at, float width,
            float height = 0, Color tint = Color::White(), float rotation = 0) {
    media::SpriteId id = atlas.Find(name);
    if (id == media::NoSprite) return;
    const media::AtlasSprite& s = atlas.Sprite(id);
    media::SpriteDraw d;
    d.position = at;
    d.size = {width, height > 0 ? height : width * s.rect.height / s.rect.width};
    d.tint = tint;
    d.rotation = rotation;
    dl.Sprite(atlas, id, d);
}

media::TextStyle Style(float size, Color color = Color::White(), bool bold = false) {
    media::TextStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// One frame of the demo at time t, laid out for 540 x 960 and scaled to the screen.
void BuildFrame(media::DrawList& dl, const media::Atlas& atlas, int width, int height, double t) {
    dl.Begin(width, height);
    // The smaller ratio keeps the whole layout on the screen. 720 x 1280 gives k = 4/3, while 1080
    // x 960 gives min(2, 1) = 1 and leaves the spare width at the right, because P scales from the
    // lower left corner without centring. Lengths that do not go through P have to be multiplied
    // by k separately.
    const float k = std::min(width / 540.0f, height / 960.0f);
    auto P = [&](float x, float y) { return Vec2{x * k, y * k}; };
    Background(dl, static_cast<float>(width), static_cast<float>(height));

    dl.Text("Zellora", P(270, 905), Style(60 * k, Color::White(), true));
    dl.Text(
        "<color=#FFD84A>Hex</color> puzzles, <color=#7ED3FF>drawn by code</color> \xE2\x80\x94 "
        "\xC3\xA9t\xC3\xA9",
        P(270, 855), Style(22 * k, Color::Hex(0xC9D3F5)));

    // A small board: empty cells, fixed cells and a few pieces, flat-topped, odd columns half a row up.
    const float cw = 62 * k, ch = cw * art::HexSpriteHeight / art::HexSpriteWidth;
    const int cols = 7, rows = 5;
    const float ox = 40 * k, oy = 575 * k;
    // -1 is an empty cell, -2 a fixed cell and 0 or more a piece colour. With y pointing up, the
    // first row of this table is the bottom row on the screen.
    const int piece[rows][cols] = {{-1, 2, 2, -1, 5, 5, -1},
                                   {0, 0, 2, -2, 5, 9, 9},
                                   {0, 3, 3, -1, -1, 9, 12},
                                   {-1, 3, 8, 8, -2, 14, 12},
                                   {-1, -1, 8, 16, 16, 14, -1}};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Flat-topped hexagons interlock when their columns are three quarters of a width
            // apart. At k = 1 that is 46.5 units, so column 1 sits at x 86.5, half a cell higher
            // than column 0.
            Vec2 at{ox + x * 0.75f * cw, oy + y * ch + (x % 2 == 1 ? ch / 2 : 0)};
            int p = piece[y][x];
            // The socket is drawn under pieces as well, so it has to come before the piece that
            // covers it.
            Sprite(dl, atlas, p == -2 ? "fix_cell" : "board_cell", at, cw, ch);
            if (p >= 0) Sprite(dl, atlas, art::BlockSpriteName(p).c_str(), at, cw, ch);
        }
    }
    // A piece held above the board: shadow, cells and the white outline.
    const float bob = static_cast<float>(std::sin(t * 3.0)) * 4 * k;
    for (int i = 0; i < 3; ++i) {
        Vec2 at{P(415, 760).x + i * 0.75f * cw, P(415, 760).y + (i == 1 ? ch / 2 : 0) + bob};
        // at.y already contains bob, so subtracting it again holds the shadow still while the
        // cells swing up to 4 units above and below their rest height. Within one cell the shadow
        // comes first, under the block and its outline.
        Sprite(dl, atlas, "block_shadow", {at.x + 8 * k, at.y - 16 * k - bob}, cw, ch);
        Sprite(dl, atlas, "block_7", at, cw, ch);
        Sprite(dl, atlas, "block_outline", at, cw, ch);
    }
    // Its home in the tray: the dark silhouette a tinted "block_white" makes.
    for (int i = 0; i < 3; ++i)
        Sprite(dl, atlas, "block_white",
               {P(415, 620).x + i * 0.75f * cw, P(415, 620).y + (i == 1 ? ch / 2 : 0)}, cw, ch,
               Color(58, 65, 104));

    // All eighteen piece colours with their numbers.
    for (int i = 0; i < art::PieceColorCount; ++i) {
        // The remainder gives the column and the integer division the row, nine to a row: colour
        // 10 lands at x 48 + 56 = 104 and y 490 - 62 = 428.
        Vec2 at = P(48 + (i % 9) * 56.0f, 490 - (i / 9) * 62.0f);
        Sprite(dl, atlas, art::BlockSpriteName(i).c_str(), at, 52 * k);
        dl.Text(std::to_string(i), at, Style(18 * k, Color::White(), true));
    }

    // Level buttons: locked, cleared with a star, open.
    const char* buttons[] = {"blue_btn", "blue_btn", "yellow_btn", "gray_btn", "gray_btn"};
    for (int i = 0; i < 5; ++i) {
        Vec2 at = P(80 + i * 95.0f, 345);
        Sprite(dl, atlas, buttons[i], at, 82 * k);
        // Buttons 3 and 4 show a lock, and the continue keeps the number and the star off them.
        // Button 2 is the open level: it gets a number but no star.
        if (i >= 3) {
            Sprite(dl, atlas, "lock", {at.x, at.y + 3 * k}, 34 * k);
            continue;
        }
        dl.Text(std::to_string(i + 1), {at.x, at.y + 6 * k}, Style(34 * k, Color::White(), true));
        // The 0 for the height is there to reach the tint and rotation arguments; the height still
        // follows from the image.
        if (i < 2) Sprite(dl, atlas, "star", {at.x + 26 * k, at.y + 28 * k}, 32 * k, 0, Color::White(), -12);
    }

    // Marks and icons.
    const char* marks[] = {"hint_icon", "star", "star_empty", "lock", "check", "gift", "particle"};
    for (int i = 0; i < 7; ++i) Sprite(dl, atlas, marks[i], P(60 + i * 70.0f, 255), 52 * k);
    const char* icons[] = {"icon_pause",  "icon_back",  "icon_close", "icon_play", "icon_home",
                           "icon_replay", "icon_video", "icon_music", "icon_sound"};
    for (int i = 0; i < 9; ++i) {
        Vec2 at = P(46 + i * 56.0f, 190);
        Sprite(dl, atlas, "round_rect", at, 46 * k, 46 * k, Color::Hex(0x4B5BA6));
        Sprite(dl, atlas, icons[i], at, 34 * k);
    }

    // A popup panel (9-slice) with a header text and the three mode labels.
    dl.NineSlice(atlas, atlas.Find("panel"), {P(40, 20).x, P(40, 20).y, 460 * k, 135 * k});
    dl.Text("Normal   <color=#FFBB39>Fake</color>   <color=#FF7ADA>Rotate</color>", P(270, 120),
            Style(30 * k, Color::Hex(0x3A4168), true));
    media::TextStyle small = Style(20 * k, Color::Hex(0x6A7394));
    small.wrapWidth = 400 * k;
    dl.Text("Tap a level to play. <color=#F24C5A>Hints</color> show where one piece belongs.", P(270, 76),
            small);
    for (int i = 0; i < 3; ++i)
        Sprite(dl, atlas, i == 0 ? "indicate_on" : "indicate_off", P(240 + i * 30.0f, 36), 16 * k, 0,
               Color::Hex(0x4B5BA6, i == 0 ? 255 : 128));
}

}  // namespace

int main(int argc, char** argv) {
    eng::SdlPlatformOptions options;
    std::string screenshot;
    std::string atlasPath;
    std::string wavDir;
    // A negative count means no limit: the window stays until the user quits.
    int frames = -1;
    std::string iconDir;
    // The option handlers capture local variables by reference, which works because those
    // variables are declared before the parser and live through Parse.
    eng::CommandLine cl("zellora-demo", ZELLORA_VERSION,
                        "The game's drawn sprites, rich text and sounds on their own.");
    cl.AddFlag("--headless", "run without a window (dummy video and audio drivers)",
               [&] { options.headless = true; });
    // Builds a handler that stores an option's value in the given string. The handler keeps a
    // reference, so the string must outlive it. It reads v[0] without testing the length, so it
    // fits options declared with one value.
    auto text = [](std::string& to) {
        return [&to](const std::vector<std::string>& v) -> eng::Status {
            to = v[0];
            return {};
        };
    };
    cl.Add("--screenshot", {"FILE"}, "save the last frame as PNG and exit", text(screenshot));
    cl.Add("--frames", {"N"}, "draw N frames, then exit",
           [&](const std::vector<std::string>& v) -> eng::Status {
               // Zero is accepted and makes the frame loop end before it draws anything.
               auto n = eng::CommandLine::WholeNumber(v[0], 0, 1000000);
               if (!n) return eng::Fail("\"" + v[0] + "\" is not a number of frames");
               frames = static_cast<int>(*n);
               return {};
           });
    cl.Add("--size", {"WxH"}, "window size in points (default 540x960)",
           [&](const std::vector<std::string>& v) -> eng::Status {
               char tail = 0;
               // The trailing %c catches leftovers: "720x1280" converts two fields and passes,
               // while "720x1280px" converts three and "720" one, so both are refused. Zero and
               // negative sizes do parse and are turned away by the second test.
               if (std::sscanf(v[0].c_str(), "%dx%d%c", &options.width, &options.height, &tail) == 2 &&
                   options.width > 0 && options.height > 0)
                   return {};
               return eng::Fail("\"" + v[0] + "\" is not WIDTHxHEIGHT, e.g. 720x1280");
           });
    cl.Add("--atlas", {"FILE"}, "write the sprite sheet as PNG and exit", text(atlasPath));
    cl.Add("--wav", {"DIR"}, "write every sound as DIR/NAME.wav and exit", text(wavDir));
    cl.Add("--icons", {"DIR"},
           "write the game's icon as DIR/NxN/apps/zellora.png in the usual sizes and exit", text(iconDir));
    // A status of 0 or more is the final exit code; a negative one means that the program should
    // carry on.
    if (int status = cl.Parse(argc, argv); status >= 0) return status;
    // The export modes run before the platform is created, so they open no window. If several are
    // given, the first one tested here wins: icons, then sounds, then the atlas.
    if (!iconDir.empty()) {
        for (int size : {16, 24, 32, 48, 64, 128, 192, 256, 512}) {
            std::string folder = iconDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
            std::error_code ec;
            // This overload reports trouble through ec and not by an exception, and a folder that
            // already exists is no error.
            std::filesystem::create_directories(folder, ec);
            if (ec || !eng::SdlPlatform::SavePng(art::AppIcon(size), folder + "/zellora.png")) {
                std::fprintf(stderr, "zellora-demo: cannot write the icon into %s\n", folder.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (!wavDir.empty()) {
        for (const media::AudioClip& clip : art::SynthesizeGameSounds()) {
            std::vector<uint8_t> bytes = media::EncodeWav(clip);
            std::string path = wavDir + "/" + clip.name + ".wav";
            // The stream does not create folders, so DIR must already exist. A failed open leaves
            // the stream in a failed state, so the test after the write reports that case too.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "zellora-demo: could not write %s\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (!atlasPath.empty())
        return eng::SdlPlatform::SavePng(art::BuildGameAtlas().Sheet(), atlasPath).Ok() ? 0 : 1;
    // A headless run has no window to close, so without a frame count it is held to one frame.
    if (options.headless && frames < 0) frames = 1;
    auto created = eng::SdlPlatform::Create(options);
    if (!created) {
        std::fprintf(stderr, "zellora-demo: %s\n", created.Error().c_str());
        return 1;
    }
    // The platform is moved out of the result and owned here. The audio reference taken below
    // depends on it staying alive.
    std::unique_ptr<eng::SdlPlatform> platform = std::move(*created);
    media::Atlas atlas = art::BuildGameAtlas();
    std::vector<media::AudioClip> sounds = art::SynthesizeGameSounds();
    eng::AudioDevice& audio = platform->Audio();
    if (const media::AudioClip* bgm = FindClip(sounds, "mainbgm")) audio.PlayMusic(*bgm, bgm->volume, true);
    if (const media::AudioClip* chime = FindClip(sounds, "clear")) audio.PlayEffect(*chime, chime->volume);

    media::DrawList frame;
    eng::PlatformInput input;
    const double start = platform->RealTime();
    for (int n = 0; frames < 0 || n < frames; ++n) {
        platform->PollInput(input);
        if (input.quitRequested || input.backWentDown) break;
        if (input.mouseWentDown[0]) {
            if (const media::AudioClip* c = FindClip(sounds, "block_click")) audio.PlayEffect(*c, c->volume);
        }
        if (input.mouseWentUp[0]) {
            if (const media::AudioClip* c = FindClip(sounds, "block_down")) audio.PlayEffect(*c, c->volume);
        }
        // The size is read again for each frame, so the layout follows a change of window size.
        eng::ScreenInfo screen = platform->Screen();
        BuildFrame(frame, atlas, screen.width, screen.height, platform->RealTime() - start);
        // With --frames 5 the request is made at n = 4. Clearing the name afterwards keeps it from
        // being made twice.
        if (!screenshot.empty() && (frames < 0 || n == frames - 1)) {
            platform->RequestScreenshot(screenshot);
            screenshot.clear();
        }
        platform->Present(frame);
        // Deadlines are counted from the start and not from the previous frame, so small delays do
        // not add up: n = 59 waits until one second after the start.
        platform->WaitUntil(start + (n + 1) / 60.0);
    }
    return 0;
}
