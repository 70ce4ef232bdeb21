/*
 * Prints a graph as a single line of JSON, walking depth first from the root. Value sends
 * primitives to Primitive and references to Node, which recurses through Elements, List or the
 * member loop, all appending to one output string. Class names are not printed, and a generic list
 * becomes a plain array of its used elements. A node shared by several references is printed in
 * full at each one, while a cycle or too deep a nesting throws FormatError, which ToCanonicalJson
 * turns into a failed Result.
 */
#include "persistence/nrbf/Json.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "persistence/nrbf/Guarded.h"

namespace zellora::nrbf {

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no float to_chars; the game there never writes this JSON.
constexpr bool kNoFloatToChars = true;
#else
constexpr bool kNoFloatToChars = false;
#endif

// Bytes from 0x20 up, other than the quote and backslash, are copied as they are, so UTF-8
// sequences pass through unescaped.
void AppendJsonString(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    out.push_back('"');
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and be taken for a
        // control character below.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                // Here continue moves on to the next character of the loop, skipping the general
                // append after the switch.
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
}

// An empty element accepts a list of anything. Otherwise only the type name before the first comma
// is compared, so for an argument "Game.Level, SomeLibrary" the element is "Game.Level", whatever
// the library.
bool IsListOf(std::string_view className, std::string_view element) {
    constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
    // The length test must come first: with a shorter name the size minus 2 could wrap around and
    // substr would throw.
    if (className.size() < prefix.size() + 2 || className.substr(0, prefix.size()) != prefix ||
        className.substr(className.size() - 2) != "]]") {
        return false;
    }
    if (element.empty()) return true;
    std::string_view arg = className.substr(prefix.size(), className.size() - prefix.size() - 2);
    // Without a comma this is npos, and the substr below takes the whole argument.
    size_t comma = arg.find(',');
    std::string_view name = arg.substr(0, comma);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return name == element;
}

namespace {

// Good for one Run, which moves the output away. It holds the graph by reference, so the graph
// must outlive it.
class Printer {
public:
    explicit Printer(const Graph& g) : _g(g), _open(g.nodes.size(), false) {}

    std::string Run() {
        // The struct is written nrbf::Value because the member function Value hides its name
        // inside this class.
        Value(nrbf::Value::Ref(_g.root), 0);
        _out.push_back('\n');
        return std::move(_out);
    }

private:
    template <typename T>
    void Number(T v) {
        // 32 characters hold the longest result: 20 for a 64-bit integer, 24 for a double.
        char buf[32];
        if constexpr (kNoFloatToChars && std::is_floating_point_v<T>) {
            // 9 and 17 significant digits are enough to read back the same float or double.
            int n = std::snprintf(buf, sizeof buf, "%.*g", std::is_same_v<T, float> ? 9 : 17, static_cast<double>(v));
            _out.append(buf, static_cast<size_t>(n));
        } else {
            // Writes the shortest text that reads back to the same value, and ignores the locale.
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            _out.append(buf, r.ptr);
        }
    }

    void Value(const nrbf::Value& v, int depth) {
        switch (v.kind) {
            case nrbf::Value::Kind::Null:
                _out += "null";
                return;
            case nrbf::Value::Kind::Primitive:
                Primitive(v);
                return;
            case nrbf::Value::Kind::Ref:
                Node(v.node, depth);
                return;
        }
    }

    // The type decides which union member is read, so it must match the one that was set.
    void Primitive(const nrbf::Value& v) {
        switch (v.type) {
            case PrimitiveType::Boolean:
                _out += v.i != 0 ? "true" : "false";
                return;
            case PrimitiveType::UInt64:
                // Read as unsigned, since values above the int64_t maximum would print as
                // negative.
                Number(v.u);
                return;
            case PrimitiveType::Single:
                // A Single is held as a double; narrowing first prints 0.1 rather than
                // 0.10000000149011612.
                Number(static_cast<float>(v.d));
                return;
            case PrimitiveType::Double:
                Number(v.d);
                return;
            case PrimitiveType::Decimal:
                // A Decimal's value names a node holding its text, which is printed without quotes
                // as a number.
                _out += _g.Data(_g.nodes[v.node]);
                return;
            default:
                // Char, TimeSpan and DateTime print as plain integers, so the character A is 65.
                Number(v.i);
                return;
        }
    }

    void Node(uint32_t n, int depth) {
        // Bounds the recursion so that a long chain of references cannot exhaust the call stack.
        // The root is at depth 0, and depth 256 still passes.
        if (depth > 256) throw FormatError("the object graph nests deeper than 256 levels");
        // _open marks the nodes on the current path, not all those visited: two members may share
        // a node, but A to B and back to A fails.
        if (_open[n]) throw FormatError(_g.Describe(n) + " contains itself");
        const nrbf::Node& node = _g.nodes[n];
        // Strings refer to nothing, so they return before being marked open.
        if (node.kind == NodeKind::String) {
            AppendJsonString(_out, _g.Data(node));
            return;
        }
        _open[n] = true;
        if (node.kind == NodeKind::PrimitiveArray) {
            PrimitiveType t = _g.ArrayOf(node).element.primitive;
            size_t count = _g.Count(node);
            int size = t == PrimitiveType::Char ? 2 : PrimitiveSize(t);
            _out.push_back('[');
            for (size_t i = 0; i < count; ++i) {
                if (i != 0) _out.push_back(',');
                // Each raw element is wrapped in a temporary Value, so it prints exactly as a
                // member of the same type would.
                nrbf::Value e;
                e.kind = nrbf::Value::Kind::Primitive;
                e.type = t;
                const char* p = _g.Data(node).data() + i * static_cast<size_t>(size);
                switch (t) {
                    case PrimitiveType::Boolean:
                    case PrimitiveType::Byte:
                        // Cast to unsigned first, as char may be signed: the byte 0xFF is 255 here
                        // but -1 as an SByte.
                        e.i = static_cast<uint8_t>(*p);
                        break;
                    case PrimitiveType::SByte:
                        e.i = static_cast<int8_t>(*p);
                        break;
                    case PrimitiveType::Char:
                    case PrimitiveType::UInt16:
                        e.i = Load<uint16_t>(p);
                        break;
                    case PrimitiveType::Int16:
                        e.i = Load<int16_t>(p);
                        break;
                    case PrimitiveType::Int32:
                        e.i = Load<int32_t>(p);
                        break;
                    case PrimitiveType::UInt32:
                        e.i = Load<uint32_t>(p);
                        break;
                    case PrimitiveType::UInt64:
                        e.u = Load<uint64_t>(p);
                        break;
                    case PrimitiveType::Single:
                        e.d = Load<float>(p);
                        break;
                    case PrimitiveType::Double:
                        e.d = Load<double>(p);
                        break;
                    default:
                        // Int64, TimeSpan and DateTime come here. Types without a fixed size do
                        // not, because Count gives 0 for them and the loop is not entered.
                        e.i = Load<int64_t>(p);
                        break;
                }
                Primitive(e);
            }
            _out.push_back(']');
        } else if (node.kind == NodeKind::ObjectArray) {
            Elements(_g.Values(node), _g.Values(node).size(), depth);
        } else {
            const ClassInfo& cls = _g.ClassOf(node);
            int items = cls.Find("_items");
            int size = cls.Find("_size");
            // A class with a list's name but without both members is printed as an ordinary
            // object.
            if (IsListOf(cls.name, "") && items >= 0 && size >= 0) {
                List(node, items, size, depth);
            } else {
                _out.push_back('{');
                auto values = _g.Values(node);
                for (size_t m = 0; m < values.size(); ++m) {
                    if (m != 0) _out.push_back(',');
                    // Names are looked up by value position, which relies on the class having a
                    // name for each value.
                    AppendJsonString(_out, cls.memberNames[m]);
                    _out.push_back(':');
                    Value(values[m], depth + 1);
                }
                _out.push_back('}');
            }
        }
        // Cleared on the way out so that a later reference to this node prints it again instead of
        // counting as a cycle.
        _open[n] = false;
    }

    // Reads the backing array directly instead of through Node, so a list adds one nesting level
    // for its elements, not two.
    void List(const nrbf::Node& node, int items, int size, int depth) {
        const nrbf::Value& sizeValue = _g.Values(node)[static_cast<size_t>(size)];
        const nrbf::Value& itemsValue = _g.Values(node)[static_cast<size_t>(items)];
        // Checked before the number is read, because another kind or type may have set a different
        // union member.
        if (!sizeValue.Is(PrimitiveType::Int32))
            throw FormatError("a list whose _size is " + _g.DescribeValue(sizeValue) + ", not an Int32");
        if (sizeValue.i == 0 && itemsValue.IsNull()) {
            _out += "[]";
            return;
        }
        // Only an ObjectArray keeps its elements in the value pool read below; a primitive array's
        // lie in the byte data, so it is refused.
        if (!itemsValue.IsRef() || _g.nodes[itemsValue.node].kind != NodeKind::ObjectArray) {
            throw FormatError("a list whose _items is " + _g.DescribeValue(itemsValue) + ", not an array");
        }
        auto elements = _g.Values(_g.nodes[itemsValue.node]);
        // The backing array may have spare room: _size 2 with 4 slots prints the first two. A
        // _size beyond the slots would read past them.
        if (sizeValue.i < 0 || static_cast<size_t>(sizeValue.i) > elements.size()) {
            throw FormatError("a list whose _size " + std::to_string(sizeValue.i) + " exceeds its " +
                              std::to_string(elements.size()) + " items");
        }
        Elements(elements, static_cast<size_t>(sizeValue.i), depth);
    }

    // The count must not exceed the span's size; callers ensure this.
    void Elements(std::span<const nrbf::Value> values, size_t count, int depth) {
        _out.push_back('[');
        for (size_t i = 0; i < count; ++i) {
            if (i != 0) _out.push_back(',');
            Value(values[i], depth + 1);
        }
        _out.push_back(']');
    }

    // Copies the bytes because p may not be aligned for T, which makes reading through a cast
    // pointer undefined.
    template <typename T>
    static T Load(const char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    const Graph& _g;
    std::vector<bool> _open;
    std::string _out;
};

}  // namespace

eng::Result<std::string> ToCanonicalJson(const Graph& graph) {
    // Also catches an empty graph, whose root of 0 is not below a node count of 0.
    if (graph.root >= graph.nodes.size()) return eng::Fail("the graph has no root");
    return Guarded([&] { return Printer(graph).Run(); });
}

}  // namespace zellora::nrbf
