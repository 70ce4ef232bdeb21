/*
 * Runs one Dear ImGui frame per Update and converts the result to the engine's triangles. Awake
 * creates the context; Update builds the font on its first run, feeds input, runs the panels,
 * renders, and records which window areas were covered and whether text is being typed. Later in
 * the frame ImGuiPass finds the owning layer through Current and has AppendTo copy the kept draw
 * data into the draw list. ImGui counts y downward and the engine upward, so Feed, Covers and
 * AppendTo each flip it.
 */
#include "engine/imgui/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <fstream>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/media/DrawList.h"

namespace eng {

namespace {
constexpr const char* kFontSprite = "imgui-font";

// ImGui's key table, in the engine's key numbers.
void MapKeys(ImGuiIO& io) {
    // KeyMap holds indices into KeysDown, which Feed fills by the engine's key numbers; the two
    // must use the same numbering.
    auto map = [&io](ImGuiKey key, KeyCode code) { io.KeyMap[key] = static_cast<int>(code); };
    map(ImGuiKey_Tab, KeyCode::Tab);
    map(ImGuiKey_LeftArrow, KeyCode::LeftArrow);
    map(ImGuiKey_RightArrow, KeyCode::RightArrow);
    map(ImGuiKey_UpArrow, KeyCode::UpArrow);
    map(ImGuiKey_DownArrow, KeyCode::DownArrow);
    map(ImGuiKey_Home, KeyCode::Home);
    map(ImGuiKey_End, KeyCode::End);
    map(ImGuiKey_Delete, KeyCode::Delete);
    map(ImGuiKey_Backspace, KeyCode::Backspace);
    map(ImGuiKey_Enter, KeyCode::Return);
    map(ImGuiKey_KeyPadEnter, KeyCode::Return);
    map(ImGuiKey_Escape, KeyCode::Escape);
    map(ImGuiKey_A, KeyCode::A);
    map(ImGuiKey_C, KeyCode::C);
    map(ImGuiKey_V, KeyCode::V);
    map(ImGuiKey_X, KeyCode::X);
    map(ImGuiKey_Y, KeyCode::Y);
    map(ImGuiKey_Z, KeyCode::Z);
}
}  // namespace

ImGuiLayer* ImGuiLayer::Current() {
    // The library's one context says which layer owns it.
    return ImGui::GetCurrentContext() ? static_cast<ImGuiLayer*>(ImGui::GetIO().UserData) : nullptr;
}

// The first layer to get here takes the context. A refused one keeps _owner false, which turns its
// Update, AppendTo and OnDestroy into no-ops, and it does not try again later.
void ImGuiLayer::Awake() {
    if (ImGui::GetCurrentContext() != nullptr) {
        Log::Error("ImGuiLayer: another layer owns the panels; this one stays empty");
        return;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    _owner = true;
    ImGuiIO& io = ImGui::GetIO();
    io.UserData = this;
    // Nothing is written next to the program: window places live only for the run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Allows meshes of more vertices than a 16-bit index can reach; AppendTo keeps this promise by
    // adding each command's VtxOffset to its indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    MapKeys(io);
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.GrabRounding = 4;
}

// Only the owner may destroy the context, or a refused layer would tear down the live one.
// Afterwards a new layer's Awake can take over.
void ImGuiLayer::OnDestroy() {
    if (!_owner) return;
    ImGui::DestroyContext();
    _owner = false;
}

// Tokens count up from 1 and are not reused, so an old token cannot remove a newer panel.
int ImGuiLayer::AddPanel(Panel panel) {
    _panels.push_back({_nextToken, std::move(panel)});
    return _nextToken++;
}

void ImGuiLayer::RemovePanel(int token) {
    std::erase_if(_panels, [token](const Entry& e) { return e.token == token; });
}

// Called from the first Update rather than Awake, so fontPath and fontSize can still be set after
// the component is made.
void ImGuiLayer::BuildFont() {
    ImGuiIO& io = ImGui::GetIO();
    bool loaded = false;
    // ImGui asserts when it cannot open a font file, so the file is tried first.
    if (std::ifstream(fontPath, std::ios::binary).good())
        loaded = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), fontSize) != nullptr;
    if (!loaded) {
        Log::Warning("ImGuiLayer: font " + fontPath + " cannot be read; using the built-in one");
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    media::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            image.Set(x, y, media::Color(p[0], p[1], p[2], p[3]));
        }
    media::Atlas::Builder builder;
    builder.Add(kFontSprite, std::move(image));
    _font = builder.Build();
    // The atlas's address serves as the texture id, so _font must stay where it is while the
    // context lives.
    io.Fonts->SetTexID(static_cast<ImTextureID>(&_font));
    // The pixels live on in the atlas.
    io.Fonts->ClearTexData();
    _built = true;
}

void ImGuiLayer::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    const float height = static_cast<float>(Screen::Height());
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), height);
    // ImGui requires a time step above zero, and a paused or very first frame may report none.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    Vector3 mouse = Input::MousePosition();
    // On a screen 600 pixels high, an engine y of 580 becomes 20 from the top.
    io.MousePos = ImVec2(mouse.x, height - mouse.y);
    // A press that also ended within the frame still counts as down once.
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b);
    io.MouseWheel = Input::MouseScroll();
    for (int k = 0; k < kKeyCodeCount; ++k) {
        auto code = static_cast<KeyCode>(k);
        io.KeysDown[k] = Input::GetKey(code) || Input::GetKeyDown(code);
    }
    io.KeyCtrl = Input::Control();
    io.KeyShift = Input::Shift();
    if (!Input::InputString().empty()) io.AddInputCharactersUTF8(Input::InputString().c_str());
}

void ImGuiLayer::Update() {
    if (!_owner) return;
    // ImGui needs a built font atlas before NewFrame.
    if (!_built) BuildFont();
    Feed();
    ImGui::NewFrame();
    // A copy: a panel may add or remove panels while it runs.
    std::vector<Entry> panels = _panels;
    // Because of the copy, a panel removed during this loop still runs this frame, and one added
    // waits for the next.
    for (const Entry& e : panels) e.panel();
    ImGui::Render();
    ++_frames;
    _typing = ImGui::GetIO().WantTextInput;
    _windows.clear();
    // Child windows are skipped because their parent's area already contains them. Areas stay in
    // ImGui's top-down coordinates.
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (!w->Active || w->Hidden || (w->Flags & ImGuiWindowFlags_ChildWindow) != 0) continue;
        _windows.push_back({w->Pos.x, w->Pos.y, w->Pos.x + w->Size.x, w->Pos.y + w->Size.y});
    }
}

// The left and top edges count and the right and bottom ones do not: a window from x 100 to 200
// covers 100 but not 200.
bool ImGuiLayer::Covers(Vector3 screen) const {
    const float y = static_cast<float>(Screen::Height()) - screen.y;
    return std::any_of(_windows.begin(), _windows.end(), [&](const Area& a) {
        return screen.x >= a.x0 && screen.x < a.x1 && y >= a.y0 && y < a.y1;
    });
}

bool ImGuiLayer::TypingText() const {
    return _typing;
}

// The draw data belongs to ImGui and holds until the next NewFrame, so this reads the frame built
// by the last Update. Before the first one there is nothing to append.
void ImGuiLayer::AppendTo(media::DrawList& list) const {
    if (!_owner || !_built || _frames == 0) return;
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid) return;
    const media::AtlasSprite& sheet = _font.Sprite(0);
    const float sheetW = static_cast<float>(_font.Sheet().Width());
    const float sheetH = static_cast<float>(_font.Sheet().Height());
    const float height = static_cast<float>(list.Height());
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmds = data->CmdLists[n];
        // ImGui draws top-left down; the list takes bottom-left up and turns it back itself.
        _vertices.resize(static_cast<size_t>(cmds->VtxBuffer.Size));
        for (int i = 0; i < cmds->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = cmds->VtxBuffer[i];
            media::Vertex& out = _vertices[static_cast<size_t>(i)];
            out.position = {v.pos.x, height - v.pos.y};
            // ImGui packs red in the lowest byte and alpha in the highest: 0xFF0000FF is opaque
            // red.
            out.color = media::Color(static_cast<uint8_t>(v.col), static_cast<uint8_t>(v.col >> 8),
                                     static_cast<uint8_t>(v.col >> 16), static_cast<uint8_t>(v.col >> 24));
            // ImGui's uv spans the font image alone, which sits inside the sheet behind a padding
            // gap. With a 512-wide image at x 2 on a 1024-wide sheet, u 0.5 becomes (2 + 256) /
            // 1024, about 0.252.
            out.uv = {
                (static_cast<float>(sheet.rect.x) + v.uv.x * static_cast<float>(sheet.rect.width)) / sheetW,
                (static_cast<float>(sheet.rect.y) + v.uv.y * static_cast<float>(sheet.rect.height)) / sheetH};
        }
        for (const ImDrawCmd& cmd : cmds->CmdBuffer) {
            if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) continue;
            const float x0 = std::max(cmd.ClipRect.x, 0.0f), y0 = std::max(cmd.ClipRect.y, 0.0f);
            const float x1 = std::min(cmd.ClipRect.z, static_cast<float>(list.Width()));
            const float y1 = std::min(cmd.ClipRect.w, height);
            // A clip area that is empty after trimming to the screen shows nothing, so its
            // triangles are left out.
            if (x1 <= x0 || y1 <= y0) continue;
            _indices.resize(cmd.ElemCount);
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                _indices[i] = static_cast<int32_t>(cmds->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] +
                                                   cmd.VtxOffset);
            // The clip's lower edge comes from y1: with height 600, a clip from y 10 to 30 starts
            // at 570 and is 20 high.
            list.PushClip({x0, height - y1, x1 - x0, y1 - y0});
            list.Triangles(_vertices, _indices, &_font);
            list.PopClip();
        }
    }
}

// AppendTo does not look at activity itself, so without this check an inactive object's last
// panels would still be drawn.
void ImGuiPass::Draw(Scene&, media::DrawList& list) {
    if (ImGuiLayer* layer = ImGuiLayer::Current();
        layer != nullptr && layer->GetGameObject()->ActiveInHierarchy())
        layer->AppendTo(list);
}

}  // namespace eng
