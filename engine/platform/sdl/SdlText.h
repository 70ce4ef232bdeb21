#pragma once
// Text with the DejaVu fonts: layout of rich-text lines (colour runs, alignment, wrapping) and
// rasterising into one RGBA surface per text block.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/media/TextMetrics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

inline constexpr const char* DefaultFontDir = "/usr/share/fonts/truetype/dejavu/";

class SdlText : public media::TextMetrics {
public:
    explicit SdlText(std::string fontDir = DefaultFontDir);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // False when the fonts could not be opened (logged once); text is then measured by estimate and not
    // drawn.
    bool Ready() const { return _ready; }
    media::TextSize Measure(std::string_view text, const media::TextStyle& style) const override;
    // A new surface (the caller frees it) holding the text block in straight-alpha RGBA, or null when
    // nothing can be drawn. Runs without a colour tag take `style.color`'s RGB at full alpha.
    SDL_Surface* Render(std::string_view text, const media::TextStyle& style) const;

private:
    struct Piece {
        std::string text;
        media::Color color;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        bool regularInstead = false;
        uint64_t lastUse = 0;
    };
    static constexpr size_t kOpenFontLimit = 10;
    TTF_Font* Font(int pixelSize, bool bold) const;
    // Lines with measured pieces; false when no font is available.
    bool Layout(std::string_view text, const media::TextStyle& style, std::vector<Line>& lines,
                int& lineSkip) const;

    std::string _fontDir;
    bool _ready = false;
    bool _ownsTtf = false;
    mutable std::map<std::pair<int, bool>, OpenFont> _fonts;
    mutable uint64_t _fontUses = 0;
    media::ApproxTextMetrics _approx;
};

}  // namespace eng
