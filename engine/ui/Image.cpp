/*
 * Puts a sprite or a flat colour into the frame's draw list as triangles, with corners already
 * taken through the object's local-to-world matrix. Draw settles the tint and local rectangle
 * first and leaves early when nothing would show. A sliced sprite then goes out as up to nine
 * quads in one call; anything else is a single quad, shrunk first if the aspect is to be kept.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !sprite.Valid()) return;
    Vector2 px = sprite.PixelSize();
    rt->SetSizeWithCurrentAnchors(0, px.x);
    rt->SetSizeWithCurrentAnchors(1, px.y);
}

namespace {
media::Vec2 ToVec(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

void Image::Draw(UIDrawContext& ctx) const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // The shade is applied before the clamp, so one above 1 brightens only until a channel is
    // full: 0.8 at shade 1.5 is 1.2, drawn as 255. Alpha is left out of it.
    media::Color tint = ToMediaColor({color.r * shade, color.g * shade, color.b * shade, color.a}, ctx.alpha);
    if (tint.a == 0) return;
    Rect r = rt->GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Matrix4x4& m = rt->LocalToWorldMatrix();
    const bool textured = sprite.Valid();

    // A sliced image without a sprite falls through to the plain quad below; preserveAspect has no
    // effect on a sliced one.
    if (textured && type == Type::Sliced) {
        const media::AtlasSprite& s = sprite.atlas->Sprite(sprite.id);
        // Borders are sheet pixels taken as layout units, so on a scaled canvas they scale with it.
        float left = static_cast<float>(s.border.left), right = static_cast<float>(s.border.right);
        float top = static_cast<float>(s.border.top), bottom = static_cast<float>(s.border.bottom);
        // Borders that do not fit shrink in proportion.
        if (left + right > r.width) {
            // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5, leaving no middle
            // column. The sum exceeds a positive width here, so it is never zero.
            float k = r.width / (left + right);
            left *= k;
            right *= k;
        }
        if (top + bottom > r.height) {
            float k = r.height / (top + bottom);
            top *= k;
            bottom *= k;
        }
        float sw = static_cast<float>(sprite.atlas->Sheet().Width());
        float sh = static_cast<float>(sprite.atlas->Sheet().Height());
        const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
        const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
        // Sheet coordinates use the unshrunk borders, so a squeezed corner still shows its whole
        // artwork, scaled down.
        const float us[4] = {s.rect.x / sw, (s.rect.x + s.border.left) / sw,
                             (s.rect.x + s.rect.width - s.border.right) / sw, (s.rect.x + s.rect.width) / sw};
        // Sheet rows run top-down; local rows run bottom-up.
        const float vs[4] = {(s.rect.y + s.rect.height) / sh,
                             (s.rect.y + s.rect.height - s.border.bottom) / sh,
                             (s.rect.y + s.border.top) / sh, s.rect.y / sh};
        media::Vec2 at[16];
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                at[row * 4 + col] = ToVec(m.MultiplyPoint({xs[col], ys[row], 0}));
        // Each slice is a quad of its own (corners lower-left, lower-right, upper-right, upper-left),
        // the shape the software canvas copies straight from a cached scaled slice.
        media::Vertex verts[36];
        // Nine slices at most: 9 x 4 corners and 9 x 6 indices.
        int32_t idx[54];
        int nv = 0, n = 0;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // A slice without area, from a zero border or a squeezed-out middle, is skipped
                // and takes up no vertices.
                if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
                const int corner[4][2] = {{row, col}, {row, col + 1}, {row + 1, col + 1}, {row + 1, col}};
                for (const auto& c : corner)
                    verts[nv + (&c - corner)] = {at[c[0] * 4 + c[1]], tint, {us[c[1]], vs[c[0]]}};
                // Indices are offset by the vertices already written, so this must run before nv
                // moves on.
                for (int32_t i : {0, 1, 2, 0, 2, 3}) idx[n++] = nv + i;
                nv += 4;
            }
        // Only the filled part is passed; skipped slices leave the arrays' tails unset.
        ctx.list.Triangles(std::span<const media::Vertex>(verts, static_cast<size_t>(nv)),
                           std::span<const int32_t>(idx, static_cast<size_t>(n)), sprite.atlas);
        return;
    }

    if (textured && preserveAspect) {
        Vector2 px = sprite.PixelSize();
        if (px.x > 0 && px.y > 0) {
            // The smaller ratio fits both ways: a 100x50 sprite in a 200x200 rectangle gets k = 2,
            // so 200x100, moved up by 50.
            float k = std::min(r.width / px.x, r.height / px.y);
            float w = px.x * k, h = px.y * k;
            r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
        }
    }
    float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
    if (textured) {
        const media::SpriteRect& s = sprite.atlas->Sprite(sprite.id).rect;
        float sw = static_cast<float>(sprite.atlas->Sheet().Width());
        float sh = static_cast<float>(sprite.atlas->Sheet().Height());
        u0 = s.x / sw;
        u1 = (s.x + s.width) / sw;
        vTop = s.y / sh;
        vBottom = (s.y + s.height) / sh;
    }
    const media::Vertex verts[4] = {
        {ToVec(m.MultiplyPoint({r.x, r.y, 0})), tint, {u0, vBottom}},
        {ToVec(m.MultiplyPoint({r.x + r.width, r.y, 0})), tint, {u1, vBottom}},
        {ToVec(m.MultiplyPoint({r.x + r.width, r.y + r.height, 0})), tint, {u1, vTop}},
        {ToVec(m.MultiplyPoint({r.x, r.y + r.height, 0})), tint, {u0, vTop}},
    };
    static constexpr int32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    ctx.list.Triangles(verts, kQuad, textured ? sprite.atlas : nullptr);
}

}  // namespace eng
