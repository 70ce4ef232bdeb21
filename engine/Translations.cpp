/*
 * Turns the bytes of a .mo file into a hash map from original text to translated forms. Parse
 * checks the header, then the bounds of both string tables, then each string before it is used,
 * and copies what it keeps, so the input may be released afterwards. The entry with an empty
 * original is the file's header, from which the plural rule comes. Find and FindPlural build their
 * keys with the same Key function that mirrors the file's layout, and answer null for a missing or
 * empty translation so that the caller can show its own text.
 */
#include "engine/Translations.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

constexpr uint32_t kMagic = 0x950412de;
// What the magic number looks like when the file was written in the other byte order; every later
// word must then be swapped.
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderSize = 28;

uint32_t Swap(uint32_t v) {
    // Reverses the four bytes: 0x950412de becomes 0xde120495.
    return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// A view of the file's bytes that does not own them. The byte order is fixed at construction, so
// Parse needs one reader to find it out and a second to read the rest.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, bool swapped) : _bytes(bytes), _swapped(swapped) {}

    // The 32-bit word at `offset`; the caller has checked that it lies inside.
    uint32_t Word(uint64_t offset) const {
        // Put together byte by byte, so neither the machine's byte order nor the alignment of the
        // offset matters.
        uint32_t v = static_cast<uint32_t>(_bytes[offset]) | static_cast<uint32_t>(_bytes[offset + 1]) << 8 |
                     static_cast<uint32_t>(_bytes[offset + 2]) << 16 |
                     static_cast<uint32_t>(_bytes[offset + 3]) << 24;
        return _swapped ? Swap(v) : v;
    }

    // String `index` of the table at `table`: its length and offset, checked to lie inside the
    // file with the terminating zero the format puts after each string.
    Result<std::string_view> String(uint64_t table, uint32_t index, const char* which) const {
        // A table entry is 8 bytes, the length and then the offset. The sums are made in 64 bits
        // so that large values from the file cannot wrap around and pass the check.
        uint64_t at = table + uint64_t{index} * 8;
        uint32_t length = Word(at);
        uint32_t offset = Word(at + 4);
        // In a file of 100 bytes, offset 90 with length 9 just fits, with its zero at byte 99;
        // length 10 is refused. The size is tested first, because the second test reads that byte.
        if (uint64_t{offset} + length + 1 > _bytes.size() || _bytes[uint64_t{offset} + length] != 0)
            return Fail(std::string(which) + " " + std::to_string(index) + " runs past the end of the file (offset " +
                        std::to_string(offset) + ", length " + std::to_string(length) + ")");
        return std::string_view(reinterpret_cast<const char*>(_bytes.data()) + offset, length);
    }

private:
    std::span<const uint8_t> _bytes;
    bool _swapped;
};

// Gives one part more than there are zeros: an empty text yields one empty part, and a zero at the
// end yields an empty last part.
std::vector<std::string> SplitAtZeros(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t zero = text.find('\0', start);
        parts.emplace_back(text.substr(start, zero == std::string_view::npos ? std::string_view::npos : zero - start));
        if (zero == std::string_view::npos) return parts;
        start = zero + 1;
    }
}

// The value of header line `name` ("Plural-Forms: ..."), or an empty view.
std::string_view HeaderLine(std::string_view header, std::string_view name) {
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find('\n', start);
        std::string_view line = header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The length test comes first, so that neither the colon lookup nor the comparison runs
        // past a short line. The value returned keeps the space after the colon.
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return line.substr(name.size() + 1);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string Translations::Key(std::string_view context, std::string_view text) {
    // Without a context the key is the bare text, so the same word with and without a context
    // makes two separate entries.
    if (context.empty()) return std::string(text);
    std::string key;
    key.reserve(context.size() + 1 + text.size());
    key.append(context).push_back(kContextSeparator);
    key.append(text);
    return key;
}

Result<Translations> Translations::Parse(std::span<const uint8_t> bytes) {
    if (bytes.size() < kHeaderSize) return Fail("not a translation file: " + std::to_string(bytes.size()) + " bytes");
    Reader probe(bytes, false);
    uint32_t magic = probe.Word(0);
    if (magic != kMagic && magic != kMagicSwapped) return Fail("not a translation file: its first bytes are wrong");
    Reader read(bytes, magic == kMagicSwapped);
    uint32_t revision = read.Word(4);
    // Only the upper half, the major revision, decides; a different minor revision is accepted.
    if ((revision >> 16) > 1) return Fail("translation file of revision " + std::to_string(revision >> 16) + ", not 0 or 1");
    uint32_t count = read.Word(8);
    uint64_t originals = read.Word(12);
    uint64_t translated = read.Word(16);
    // Once both tables are known to lie inside the file, String can read any entry below count
    // without checking its position again.
    for (uint64_t table : {originals, translated})
        if (table + uint64_t{count} * 8 > bytes.size())
            return Fail("its table of " + std::to_string(count) + " texts at offset " + std::to_string(table) +
                        " runs past the end of the file");

    Translations result;
    bool ruleRead = false;
    for (uint32_t i = 0; i < count; ++i) {
        Result<std::string_view> original = read.String(originals, i, "original text");
        if (!original) return original.Failed();
        Result<std::string_view> translation = read.String(translated, i, "translation");
        if (!translation) return translation.Failed();
        // A plural original holds the singular, a zero and the plural. Only the part before the
        // zero becomes the key, which is why FindPlural needs just the singular.
        size_t zero = original->find('\0');
        std::string_view key = original->substr(0, zero);
        if (key.empty()) {
            std::string_view header = *translation;
            std::string_view charset = HeaderLine(header, "Content-Type");
            if (!charset.empty()) {
                std::string type(charset);
                std::transform(type.begin(), type.end(), type.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                // Lower-casing keeps each byte in its place, so a position found in the copy also
                // fits the original used in the message. A header without a charset is accepted.
                size_t at = type.find("charset=");
                if (at != std::string::npos && type.compare(at + 8, 5, "utf-8") != 0)
                    return Fail("its texts are in " + std::string(charset.substr(at + 8)) + ", not UTF-8");
            }
            std::string_view plural = HeaderLine(header, "Plural-Forms");
            if (!plural.empty()) {
                Result<PluralRule> rule = PluralRule::Parse(plural);
                if (!rule) return rule.Failed();
                result._rule = *rule;
                ruleRead = true;
            }
            continue;
        }
        Entry entry;
        entry.plural = zero != std::string_view::npos;
        entry.forms = SplitAtZeros(*translation);
        // emplace keeps the first entry when a key occurs twice.
        result._texts.emplace(std::string(key), std::move(entry));
    }
    // Each plural text needs as many forms as its rule names; checked once the header is read,
    // wherever in the file it stands.
    for (const auto& [key, entry] : result._texts) {
        // With a rule of three forms, a plural text that has two is refused here, and the whole
        // file with it. Plain texts are skipped.
        if (!entry.plural || entry.forms.size() == static_cast<size_t>(result._rule.Forms())) continue;
        std::string shown = key;
        std::replace(shown.begin(), shown.end(), kContextSeparator, '|');
        return Fail("\"" + shown + "\" has " + std::to_string(entry.forms.size()) + " plural forms, but " +
                    (ruleRead ? "the plural rule has " : "a file without a plural rule has ") +
                    std::to_string(result._rule.Forms()));
    }
    return result;
}

const std::string* Translations::Find(std::string_view context, std::string_view text) const {
    auto it = _texts.find(Key(context, text));
    // An empty translation means untranslated. For a plural text this gives its first form.
    if (it == _texts.end() || it->second.forms.empty() || it->second.forms[0].empty()) return nullptr;
    return &it->second.forms[0];
}

const std::string* Translations::FindPlural(std::string_view context, std::string_view singular,
                                            uint64_t count) const {
    auto it = _texts.find(Key(context, singular));
    // A text stored without a plural does not answer a plural lookup, even if its singular
    // matches.
    if (it == _texts.end() || !it->second.plural) return nullptr;
    size_t form = static_cast<size_t>(_rule.FormFor(count));
    if (form >= it->second.forms.size() || it->second.forms[form].empty()) return nullptr;
    // Points into the map, so it is valid only as long as this object lives unchanged.
    return &it->second.forms[form];
}

}  // namespace eng
