/*
 * Lays out text blocks with SDL_ttf and rasterises each into one surface. Layout splits the text
 * into lines of coloured pieces and measures them; Measure takes the block size from those lines,
 * and Render draws the pieces at the offsets stored in them, so both rest on the same line breaks.
 * Fonts come from a small cache that even the const methods change, so one object must not be used
 * from two threads at once. Without a usable font, Measure falls back to an estimate and Render
 * returns null.
 */
#include "engine/platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/media/RichText.h"

namespace eng {

namespace {
constexpr int kMaxFontSize = 512;

// Rounds to whole pixels, so 23.6 and 24.2 share the size 24 font, and a size of 0.3 still gives
// 1.
int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxFontSize);
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}
// The bytes of the longest start of `word` (whole code points, at least one) that is at most `room`
// pixels wide.
size_t FittingPrefix(TTF_Font* font, const std::string& word, int room) {
    // Byte offsets where a code point ends, found by skipping UTF-8 continuation bytes. An "a"
    // followed by a two-byte letter gives 1 and 3, so a cut never splits a character.
    std::vector<size_t> ends;
    for (size_t i = 1; i <= word.size(); ++i)
        if (i == word.size() || (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) ends.push_back(i);
    // Binary search that takes width to grow with length: `good` is the last index found to fit (0
    // is not measured here), `bad` the first found too wide or one past the end.
    size_t good = 0, bad = ends.size();
    while (bad - good > 1) {
        size_t mid = (good + bad) / 2;
        (TextWidth(font, word.substr(0, ends[mid])) <= room ? good : bad) = mid;
    }
    // At least one code point is returned even when it is wider than the room, so the cutting loop
    // in Layout moves forward.
    if (good == 0 && TextWidth(font, word.substr(0, ends[0])) > room) return ends[0];
    return ends[good];
}
}  // namespace

SdlText::SdlText(std::string fontDir) : _fontDir(std::move(fontDir)) {
    if (!_fontDir.empty() && _fontDir.back() != '/') _fontDir += '/';
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: the font renderer could not start: ") + TTF_GetError());
        return;
    }
    // Set only after TTF_Init succeeded, so that the destructor's TTF_Quit is paired with it.
    _ownsTtf = true;
    _ready = Font(32, false) != nullptr;
    if (!_ready) Log::Error("Text: no font in " + _fontDir + " (DejaVuSans.ttf), text is not drawn");
}

SdlText::~SdlText() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, open] : _fonts)
        if (open.font != nullptr) TTF_CloseFont(open.font);
    _fonts.clear();
    if (_ownsTtf) TTF_Quit();
}

// A failed open is cached as null too, so a missing file is not tried again while its entry stays.
// The cache owns the returned font, and a later call for another size may close it.
TTF_Font* SdlText::Font(int pixelSize, bool bold) const {
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it == _fonts.end()) {
        // Each open size holds its own face and glyph cache (a few hundred kilobytes), and animated
        // text passes through many sizes: only the most recently used stay open.
        if (_fonts.size() >= kOpenFontLimit) {
            auto oldest = std::min_element(_fonts.begin(), _fonts.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            if (oldest->second.font != nullptr) TTF_CloseFont(oldest->second.font);
            _fonts.erase(oldest);
        }
        OpenFont entry;
        std::string path = _fontDir + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        entry.font = TTF_OpenFont(path.c_str(), pixelSize);
        // A missing bold face falls back to the regular one.
        entry.regularInstead = entry.font == nullptr && bold;
        it = _fonts.emplace(key, entry).first;
    }
    it->second.lastUse = ++_fontUses;
    // The fallback call may evict an entry, but the bold one has just been stamped as the newest,
    // and `it` is not used afterwards.
    return it->second.regularInstead ? Font(pixelSize, false) : it->second.font;
}

bool SdlText::Layout(std::string_view text, const media::TextStyle& style, std::vector<Line>& lines,
                     int& lineSkip) const {
    if (!_ready) return false;
    TTF_Font* font = Font(PixelSize(style.size), style.bold);
    if (font == nullptr) return false;
    lineSkip = TTF_FontLineSkip(font);
    std::vector<media::RichLine> rich;
    if (style.rich) {
        rich = media::ParseRichText(text);
    } else {
        // Every newline starts another line: "a\n" gives two lines, the second empty, and an empty
        // text gives one empty line.
        size_t start = 0;
        while (true) {
            size_t end = text.find('\n', start);
            media::RichLine line;
            std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
            if (!part.empty()) line.push_back({std::string(part), std::nullopt});
            rich.push_back(std::move(line));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    const media::Color base(style.color.r, style.color.g, style.color.b, 255);
    // Cut to whole pixels, so a width below 1 turns wrapping off just as 0 does.
    const int wrap = style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth) : 0;
    lines.clear();
    for (const media::RichLine& richLine : rich) {
        lines.emplace_back();
        // Neighbouring text of one colour is joined into one piece, so it is measured and drawn as
        // a single string. Offsets stay 0 until measureLine runs.
        auto add = [&](const std::string& word, media::Color color) {
            Line& line = lines.back();
            if (!line.pieces.empty() && line.pieces.back().color == color) {
                line.pieces.back().text.append(word.data(), word.size());
            } else {
                line.pieces.push_back({word, color, 0, 0});
            }
        };
        // Runs when a line is complete, since it measures the joined pieces and sets their offsets
        // from the left edge of the line.
        auto measureLine = [&](Line& line) {
            int x = 0;
            for (Piece& p : line.pieces) {
                p.x = x;
                p.width = TextWidth(font, p.text);
                x += p.width;
            }
            line.width = x;
        };
        if (wrap == 0) {
            for (const media::TextRun& run : richLine) add(run.text, run.color.value_or(base));
            measureLine(lines.back());
            continue;
        }
        // Greedy wrapping word by word; a word longer than the width (a long compound of another
        // language) breaks where its line is full.
        int x = 0;
        // A space is held back until the next word is placed, so the one at a wrap is dropped. It
        // carries over from one colour run to the next.
        bool pendingSpace = false;
        const std::string space(" ");
        const int spaceWidth = TextWidth(font, space);
        for (const media::TextRun& run : richLine) {
            media::Color color = run.color.value_or(base);
            size_t i = 0;
            while (i < run.text.size()) {
                size_t end = run.text.find(' ', i);
                std::string word = run.text.substr(i, end == std::string::npos ? std::string::npos : end - i);
                i = end == std::string::npos ? run.text.size() : end + 1;
                int w = TextWidth(font, word);
                int gap = pendingSpace ? spaceWidth : 0;
                // With a width of 100, a line at 60, a space of 5 and a word of 50 make 115, so
                // the word moves to a new line. Without the x > 0 test, an overlong word would
                // leave an empty line before it.
                if (x > 0 && x + gap + w > wrap) {
                    measureLine(lines.back());
                    lines.emplace_back();
                    x = 0;
                    pendingSpace = false;
                    gap = 0;
                }
                // A word still too wide here stands at the start of a line, as the test above has
                // moved it there. Each pass fills one line and leaves the rest in `word`, with `w`
                // measured again for the code below.
                while (w > wrap - x - gap && word.size() > 1) {
                    size_t head = FittingPrefix(font, word, wrap - x - gap);
                    // The rest is a single code point wider than the room; it is placed as it is.
                    if (head == 0 || head >= word.size()) break;
                    if (pendingSpace) add(space, color);
                    add(word.substr(0, head), color);
                    measureLine(lines.back());
                    lines.emplace_back();
                    word.erase(0, head);
                    w = TextWidth(font, word);
                    x = 0;
                    pendingSpace = false;
                    gap = 0;
                }
                if (pendingSpace) add(space, color);
                add(word, color);
                x += gap + w;
                pendingSpace = end != std::string::npos;
            }
        }
        measureLine(lines.back());
    }
    return true;
}

media::TextSize SdlText::Measure(std::string_view text, const media::TextStyle& style) const {
    std::vector<Line> lines;
    int lineSkip = 0;
    if (!Layout(text, style, lines, lineSkip)) return _approx.Measure(text, style);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    // Blank lines count towards the height: three lines with a skip of 38 make 114.
    return {static_cast<float>(width), static_cast<float>(lineSkip * static_cast<int>(lines.size()))};
}

SDL_Surface* SdlText::Render(std::string_view text, const media::TextStyle& style) const {
    std::vector<Line> lines;
    int lineSkip = 0;
    if (!Layout(text, style, lines, lineSkip)) return nullptr;
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    int height = lineSkip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) return nullptr;
    // The alpha comparison below needs a fully transparent start.
    SDL_FillRect(out, nullptr, 0);
    TTF_Font* font = Font(PixelSize(style.size), style.bold);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int lineX = 0;
        // Lines are aligned within the widest line, not within wrapWidth: in a block 200 wide, a
        // line of 120 starts at 40 when centred and at 80 when right-aligned.
        if (style.align == media::HAlign::Center) lineX = (width - line.width) / 2;
        if (style.align == media::HAlign::Right) lineX = width - line.width;
        for (const Piece& p : line.pieces) {
            if (p.text.empty()) continue;
            SDL_Color c{p.color.r, p.color.g, p.color.b, p.color.a};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, p.text.c_str(), c);
            if (glyphs == nullptr) continue;
            // RGBA32 keeps the bytes in the order R, G, B, A on every machine, so byte 3 below is
            // the alpha.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (rgba == nullptr) continue;
            // Pieces may overlap by a pixel of kerning; the more opaque pixel wins, so no seam shows.
            const int ox = lineX + p.x, oy = static_cast<int>(li) * lineSkip;
            for (int y = 0; y < rgba->h; ++y) {
                int dy = oy + y;
                // Glyphs can reach past the measured block; such rows and columns are skipped, as
                // writing them would leave the surface.
                if (dy < 0 || dy >= height) continue;
                auto* src = reinterpret_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                auto* dst = reinterpret_cast<uint8_t*>(out->pixels) + dy * out->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    int dx = ox + x;
                    if (dx < 0 || dx >= width) continue;
                    if (src[x * 4 + 3] > dst[dx * 4 + 3]) std::copy_n(src + x * 4, 4, dst + dx * 4);
                }
            }
            SDL_FreeSurface(rgba);
        }
    }
    return out;
}

}  // namespace eng
