#pragma once
// A UI text: a string (with colour tags when `richText` is on) drawn in its rectangle at a font size
// in layout units, aligned to one of nine points of the rectangle.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace media {
class TextMetrics;
}

namespace eng {

class Scene;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a text sits in its rectangle as the fonts draw it: sizes in layout units.
struct TextFit {
    Vector2 box;
    // The text's extent at the size it is drawn, wrapped where it wraps.
    Vector2 needed;
    float drawnSize = 0;
    // The size it was asked for, before any shrinking to fit.
    float setSize = 0;
    // A line (or a word too long to wrap) runs past the rectangle's sides.
    bool tooWide = false;
    // More lines than the rectangle holds.
    bool tooTall = false;
    // Shortened, an ellipsis in place of the rest.
    bool cut = false;
    bool shrunk = false;
    // The name of a graphic the text keeps clear of (its button's icon) that the drawn text runs over.
    std::string overlaps;
    // Shrinking within its floor is the fitting it was made for; running out, a cut or covering an
    // icon is not.
    bool Fits() const { return !tooWide && !tooTall && !cut && overlaps.empty(); }
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    // Lines wider than the rectangle wrap at spaces (a word wider than a line breaks where the line
    // is full); off, they run past it.
    bool wrap = true;
    // When above 0 and below `fontSize`, a text that does not fit its rectangle at `fontSize` is
    // drawn at the largest size down to this one that fits (a single line by width, wrapped lines by
    // width and height).
    float minFontSize = 0;
    // Graphics beside the text (its button's icon) that it must not run over: the fit check says
    // when it does.
    std::vector<Ref<Graphic>> keepClearOf;

    // The text without its colour tags.
    std::string PlainText() const;
    void Draw(UIDrawContext& ctx) const override;

    // Says that `text` and `fontSize` were fitted by the caller from `given` at `givenSize`: while
    // they stay so, the text counts as cut when it differs from `given`, and shrunk below `givenSize`.
    void NoteFitted(const std::string& given, float givenSize);
    // Measured with `metrics`, as it is drawn.
    TextFit Fit(const media::TextMetrics& metrics) const;
    // The size the text is drawn at (below `fontSize` when best fit shrank it).
    float DrawnSize(const media::TextMetrics& metrics) const;

private:
    struct Fitted {
        std::string shown;
        float shownSize = 0;
        bool cut = false;
        float givenSize = 0;
    };
    Fitted _fitted;
    // The best-fit size for the text and rectangle it was last worked out for.
    struct BestFit {
        std::string text;
        float fontSize = 0, minFontSize = 0, width = 0, height = 0, scale = 0;
        bool wrap = false, bold = false;
        const media::TextMetrics* metrics = nullptr;
        float size = 0;
    };
    mutable BestFit _bestFit;
};

// A drawn text of a scene with how it fits: `path` names the object from the scene root.
struct TextReport {
    Text* component = nullptr;
    std::string path;
    std::string text;
    TextFit fit;
};
// Every text drawn on the scene's active canvases now (visible, not masked out wholly), in drawing
// order, measured with `metrics`.
std::vector<TextReport> DrawnTexts(Scene& scene, const media::TextMetrics& metrics);
// The fonts the frames are drawn with, else the estimate.
const media::TextMetrics& DrawnTextMetrics();
// "PATH: \"TEXT\" needs W x H in a W x H box (too wide, cut, ...)", for a failure message.
std::string Describe(const TextReport& report);

}  // namespace eng
