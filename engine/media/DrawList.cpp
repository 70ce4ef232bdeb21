/*
 * Records one frame as commands that point into shared vertex, index, text and clip arrays. Begin
 * has to come first, because the height it sets is used to turn y over for all later positions.
 * Shapes are checked, reduced to corners and appended after BeginBatch, which lengthens the last
 * triangle command or opens a new one. Text and clip commands go into the same command list and so
 * end a batch, which keeps the submission order. SameAs compares two finished lists.
 */
#include "engine/media/DrawList.h"

#include <cstring>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace media {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Positions beyond this many pixels are certainly a fault upstream; refusing them keeps every
// later integer conversion in range.
constexpr float kFarAway = 1e7f;

bool Sane(float v) {
    return std::isfinite(v) && std::fabs(v) < kFarAway;
}
bool Sane(Vec2 v) {
    return Sane(v.x) && Sane(v.y);
}

void RefuseNotFinite(const char* what) {
    eng::Log::Warning(std::string("DrawList: ") + what +
                      " with a coordinate that is not finite or far off screen, nothing drawn");
}

// Scales the colour's own alpha, so alpha 0.5 on a colour with a = 200 gives 100. The clamp does
// not remove a NaN, so callers check alpha for that first.
Color Faded(Color c, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f) * c.a;
    return Color(c.r, c.g, c.b, static_cast<uint8_t>(std::lround(a)));
}
}  // namespace

void DrawList::Begin(int width, int height, Color clear) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _clear = clear;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    // Only the count goes back to zero; entries of _texts beyond it are leftovers that Texts()
    // does not show.
    _textCount = 0;
    _clips.clear();
    _clipStack.clear();
}

// Has to run before the caller appends its indices, since a new command takes the current index
// count as its start, and indexCount has to equal what is then appended. Two quads on one atlas
// give one command with count 12; with a Text between them they give two commands of 6, starting
// at 0 and 6.
void DrawList::BeginBatch(const Atlas* atlas, int indexCount) {
    if (_commands.empty() || _commands.back().kind != DrawKind::Triangles ||
        _commands.back().atlas != atlas) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Triangles;
        cmd.atlas = atlas;
        cmd.first = static_cast<int32_t>(_indices.size());
        cmd.count = 0;
        _commands.push_back(cmd);
    }
    _commands.back().count += indexCount;
}

// Takes `src` in sheet pixels and turns it into fractions: x 256 and width 128 on a 1024 wide
// sheet give u from 0.25 to 0.375. Without an atlas all uv stay 0.
void DrawList::Quad(const Vec2 corners[4], Color color, const Atlas* atlas, const SpriteRect& src) {
    float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
    if (atlas != nullptr) {
        float sw = static_cast<float>(atlas->Sheet().Width());
        float sh = static_cast<float>(atlas->Sheet().Height());
        u0 = src.x / sw;
        u1 = (src.x + src.width) / sw;
        vTop = src.y / sh;
        vBottom = (src.y + src.height) / sh;
    }
    BeginBatch(atlas, 6);
    auto base = static_cast<int32_t>(_vertices.size());
    // Corners arrive lower-left, lower-right, upper-right, upper-left.
    _vertices.push_back({Flip(corners[0]), color, {u0, vBottom}});
    // The lower corners take vBottom, the larger v, because sheet rows count downwards.
    _vertices.push_back({Flip(corners[1]), color, {u1, vBottom}});
    _vertices.push_back({Flip(corners[2]), color, {u1, vTop}});
    _vertices.push_back({Flip(corners[3]), color, {u0, vTop}});
    // Two triangles share the diagonal from corner 0 to corner 2; `base` shifts them to where this
    // quad's vertices begin in the shared array.
    for (int32_t i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void DrawList::Sprite(const Atlas& atlas, SpriteId id, const SpriteDraw& draw) {
    if (!atlas.Valid(id)) {
        eng::Log::Warning("DrawList: sprite " + std::to_string(id) + " is not in the atlas");
        return;
    }
    // Everything is checked before the list is touched, so a refused sprite leaves no partial
    // batch behind.
    if (!Sane(draw.position) || !Sane(draw.size) || !Sane(draw.scale) || !Sane(draw.pivot) ||
        !std::isfinite(draw.rotation) || !std::isfinite(draw.alpha)) {
        RefuseNotFinite("sprite");
        return;
    }
    const AtlasSprite& s = atlas.Sprite(id);
    // Each axis falls back on its own: a size of (80, 0) draws 80 wide at the sprite's own height.
    // The scale applies in either case.
    float w = (draw.size.x > 0 ? draw.size.x : static_cast<float>(s.rect.width)) * draw.scale.x;
    float h = (draw.size.y > 0 ? draw.size.y : static_cast<float>(s.rect.height)) * draw.scale.y;
    // The pivot becomes the local origin: width 100 with pivot 0.5 spans -50 to 50. With scale -1
    // the width is -100 and the span runs from 50 to -50, so the corners swap sides while their uv
    // stay, which mirrors the sprite.
    float x0 = -draw.pivot.x * w, x1 = x0 + w;
    float y0 = -draw.pivot.y * h, y1 = y0 + h;
    Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Vec2 corners[4];
    if (draw.rotation == 0) {
        for (int i = 0; i < 4; ++i) corners[i] = {draw.position.x + local[i].x, draw.position.y + local[i].y};
    } else {
        // Rotates about the pivot, before the position is added and while y still points up, so
        // positive angles turn counter-clockwise: at 90 degrees the local point (10, 0) goes to
        // (0, 10).
        float c = std::cos(draw.rotation * kDegToRad), sn = std::sin(draw.rotation * kDegToRad);
        for (int i = 0; i < 4; ++i)
            corners[i] = {draw.position.x + local[i].x * c - local[i].y * sn,
                          draw.position.y + local[i].x * sn + local[i].y * c};
    }
    Quad(corners, Faded(draw.tint, draw.alpha), &atlas, s.rect);
}

void DrawList::NineSlice(const Atlas& atlas, SpriteId id, const Rect& dest, Color tint) {
    if (!atlas.Valid(id)) {
        eng::Log::Warning("DrawList: sprite " + std::to_string(id) + " is not in the atlas");
        return;
    }
    if (!Sane(dest.x) || !Sane(dest.y) || !Sane(dest.width) || !Sane(dest.height)) {
        RefuseNotFinite("panel");
        return;
    }
    if (dest.width <= 0 || dest.height <= 0) return;
    const AtlasSprite& s = atlas.Sprite(id);
    const SpriteBorder& b = s.border;
    float left = static_cast<float>(b.left), right = static_cast<float>(b.right);
    float top = static_cast<float>(b.top), bottom = static_cast<float>(b.bottom);
    // Borders of 20 and 20 in a panel 30 wide get k = 0.75 and become 15 each, which leaves no
    // middle column. Only the screen side shrinks; the sheet cuts below still use the full border,
    // so the corner art is scaled rather than cropped. The width is above zero here, so the sum
    // being divided by is too.
    if (left + right > dest.width) {
        float k = dest.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > dest.height) {
        float k = dest.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // Columns and rows on screen (x right, y up) and on the sheet (x right, y down).
    const float xs[4] = {dest.x, dest.x + left, dest.x + dest.width - right, dest.x + dest.width};
    // Rows run from bottom to top here, and `vs` starts at the sprite's bottom edge to match, so
    // one row index picks the same strip on screen and on the sheet.
    const float ys[4] = {dest.y, dest.y + bottom, dest.y + dest.height - top, dest.y + dest.height};
    const int us[4] = {s.rect.x, s.rect.x + b.left, s.rect.x + s.rect.width - b.right,
                       s.rect.x + s.rect.width};
    const int vs[4] = {s.rect.y + s.rect.height, s.rect.y + s.rect.height - b.bottom, s.rect.y + b.top,
                       s.rect.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Strips without area are left out. A sprite with no borders therefore gives a single
            // quad, the stretched middle.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            Vec2 corners[4] = {{xs[col], ys[row]},
                               {xs[col + 1], ys[row]},
                               {xs[col + 1], ys[row + 1]},
                               {xs[col], ys[row + 1]}};
            // vs falls as the row grows, so vs[row + 1] is the strip's top: a sprite at y 10, 30
            // high, with a bottom border of 5 gives y 35 and height 5 for row 0.
            SpriteRect src{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            Quad(corners, tint, &atlas, src);
        }
    }
}

void DrawList::Polygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    for (Vec2 p : points) {
        if (!Sane(p)) {
            RefuseNotFinite("polygon");
            return;
        }
    }
    // A polygon of n points makes n - 2 triangles, so a pentagon adds 9 indices.
    BeginBatch(nullptr, static_cast<int>(points.size() - 2) * 3);
    auto base = static_cast<int32_t>(_vertices.size());
    for (Vec2 p : points) _vertices.push_back({Flip(p), color, {0, 0}});
    // Fans out from the first point: a pentagon gives 0-1-2, 0-2-3 and 0-3-4. This covers the
    // right area only while the shape is convex.
    for (int32_t i = 1; i + 1 < static_cast<int32_t>(points.size()); ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
}

// Goes through Polygon, so it shares the coordinate check and can join a preceding untextured
// batch.
void DrawList::FillRect(const Rect& r, Color color) {
    const Vec2 pts[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Polygon(pts, color);
}

void DrawList::Hexagon(Vec2 center, float radius, Color color) {
    Vec2 pts[6];
    for (int i = 0; i < 6; ++i) {
        // The first corner lies straight to the right of the centre and the others follow every 60
        // degrees, so with radius 10 the flat edges lie about 8.66 above and below the centre.
        float a = 60.0f * i * kDegToRad;
        pts[i] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    }
    Polygon(pts, color);
}

void DrawList::Triangles(std::span<const Vertex> vertices, std::span<const int32_t> indices,
                         const Atlas* atlas) {
    if (indices.size() % 3 != 0) {
        eng::Log::Warning("DrawList: triangle index count " + std::to_string(indices.size()) +
                          " is not a multiple of 3, nothing drawn");
        return;
    }
    for (int32_t i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            eng::Log::Warning("DrawList: triangle index " + std::to_string(i) + " outside " +
                              std::to_string(vertices.size()) + " vertices, nothing drawn");
            return;
        }
    }
    // Texture coordinates only have to be finite; values outside 0 to 1 are let through.
    for (const Vertex& v : vertices) {
        if (!Sane(v.position) || !std::isfinite(v.uv.x) || !std::isfinite(v.uv.y)) {
            RefuseNotFinite("triangles");
            return;
        }
    }
    // Without this, an empty call would add a command that draws nothing and vertices no index
    // uses.
    if (indices.empty()) return;
    BeginBatch(atlas, static_cast<int>(indices.size()));
    auto base = static_cast<int32_t>(_vertices.size());
    for (const Vertex& v : vertices) _vertices.push_back({Flip(v.position), v.color, v.uv});
    // The caller's indices count from its own first vertex: with 10 vertices already stored, index
    // 2 becomes 12.
    for (int32_t i : indices) _indices.push_back(base + i);
}

void DrawList::Text(std::string_view text, Vec2 anchor, const TextStyle& style) {
    // Written as a negated comparison so that a NaN size is dropped here as well.
    if (text.empty() || !(style.size > 0)) return;
    if (!Sane(anchor) || !Sane(style.size) || !Sane(style.wrapWidth) || !std::isfinite(style.alpha)) {
        RefuseNotFinite("text");
        return;
    }
    // Grows only when all entries are in use; otherwise an entry left from an earlier frame is
    // overwritten, so each of its fields has to be set below.
    if (_textCount == _texts.size()) _texts.emplace_back();
    TextDraw& t = _texts[_textCount];
    t.text.assign(text);
    t.anchor = Flip(anchor);
    t.style = style;
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.first = static_cast<int32_t>(_textCount++);
    cmd.count = 1;
    _commands.push_back(cmd);
}

// Records the clip now in force, already cut to the outer ones, so a backend can replace its clip
// and needs no stack of its own. Going back to an outer clip stores that rectangle again under a
// new index.
void DrawList::EmitClip() {
    DrawCommand cmd;
    cmd.kind = DrawKind::Clip;
    cmd.first = -1;
    if (!_clipStack.empty()) {
        cmd.first = static_cast<int32_t>(_clips.size());
        _clips.push_back(_clipStack.back());
    }
    _commands.push_back(cmd);
}

void DrawList::PushClip(const Rect& rect) {
    if (!Sane(rect.x) || !Sane(rect.y) || !Sane(rect.width) || !Sane(rect.height)) {
        // An unusable clip hides everything until its PopClip rather than nothing.
        RefuseNotFinite("clip");
        // Something has to be pushed even here, or the matching PopClip would remove the outer
        // clip.
        _clipStack.push_back({0, 0, 0, 0});
        EmitClip();
        return;
    }
    // Whole pixels, top-left space, cut to the outer clip.
    int x0 = static_cast<int>(std::floor(rect.x));
    // The low edge rounds down and the high edge up, so partly covered pixels stay visible: x 10.2
    // with width 5 covers 10 to 16.
    int x1 = static_cast<int>(std::ceil(rect.x + std::max(rect.width, 0.0f)));
    // The upper edge in the caller's space becomes the smaller y: on a target 600 high, y 100 with
    // height 50 gives 450 to 500.
    int y0 = static_cast<int>(std::floor(_height - (rect.y + std::max(rect.height, 0.0f))));
    int y1 = static_cast<int>(std::ceil(_height - rect.y));
    // Each stacked clip was itself cut when pushed, so cutting to the top one covers all outer
    // clips.
    if (!_clipStack.empty()) {
        const ClipRect& o = _clipStack.back();
        x0 = std::max(x0, o.x);
        y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + o.width);
        y1 = std::min(y1, o.y + o.height);
    }
    // Clips that do not overlap would give a negative size; zero makes them hide everything
    // instead.
    _clipStack.push_back({x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)});
    EmitClip();
}

void DrawList::PopClip() {
    if (_clipStack.empty()) {
        eng::Log::Warning("DrawList: PopClip without PushClip");
        return;
    }
    _clipStack.pop_back();
    EmitClip();
}

namespace {
// Compares raw bytes, so 0.0 and -0.0 count as different, which at worst means a frame is drawn
// again. The check for empty keeps null pointers away from memcmp.
template <typename T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}
}  // namespace

bool DrawList::SameAs(const DrawList& other) const {
    if (_width != other._width || _height != other._height || !(_clear == other._clear)) return false;
    // Equal counts are settled first because the loops below use this list's indices on the other
    // list's arrays.
    if (_commands.size() != other._commands.size() || _textCount != other._textCount) return false;
    for (size_t i = 0; i < _commands.size(); ++i) {
        const DrawCommand& a = _commands[i];
        const DrawCommand& b = other._commands[i];
        if (a.kind != b.kind || a.atlas != b.atlas || a.first != b.first || a.count != b.count) return false;
    }
    if (!SameBytes(Vertices(), other.Vertices()) || !SameBytes(Indices(), other.Indices()) ||
        !SameBytes(Clips(), other.Clips()))
        return false;
    // Texts are compared field by field, since the bytes of a std::string hold pointers, not just
    // its characters.
    for (size_t i = 0; i < _textCount; ++i) {
        const TextDraw& a = _texts[i];
        const TextDraw& b = other._texts[i];
        const TextStyle& x = a.style;
        const TextStyle& y = b.style;
        if (a.text != b.text || a.anchor.x != b.anchor.x || a.anchor.y != b.anchor.y || x.size != y.size ||
            !(x.color == y.color) || x.alpha != y.alpha || x.align != y.align || x.valign != y.valign ||
            x.bold != y.bold || x.rich != y.rich || x.wrapWidth != y.wrapWidth)
            return false;
    }
    return true;
}

}  // namespace media
