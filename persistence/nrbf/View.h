#pragma once
// Typed access to a read graph, for the mappings of our own classes. Every mismatch (another
// class, a missing member, a value of another type, a null where an object belongs) is a
// FormatError naming the class, the member and the object's place in the stream.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

// Names a value for messages; the text is only built when a message needs it.
struct Place {
    const Graph* graph = nullptr;
    uint32_t node = 0;
    std::string_view member;
    // Element position within the value named so far, or -1.
    int64_t index = -1;
    // Used instead of graph/node/member when set.
    std::string_view text;

    // "member 'blocks' of class Level (object id 5 at offset 1234)[3]", "_items[2]", ...
    std::string Text() const;
    Place At(int64_t i) const {
        Place p = *this;
        p.index = i;
        return p;
    }
};

class ObjectView {
public:
    // `node` must be an object of class `className`.
    ObjectView(const Graph& g, uint32_t node, std::string_view className);
    // The object a value refers to, of class `className`; `where` names the value for messages.
    static ObjectView Of(const Graph& g, const Value& v, std::string_view className, const Place& where);

    uint32_t Node() const { return _node; }
    const ClassInfo& Class() const { return _g->classes[_g->nodes[_node].info]; }

    const Value& Get(std::string_view member) const;
    bool GetBool(std::string_view member) const;
    int32_t GetInt32(std::string_view member) const;
    // Null reads as nullopt.
    std::optional<std::string> GetString(std::string_view member) const;
    std::optional<std::vector<uint8_t>> GetBytes(std::string_view member) const;
    // "member 'stage' of class Level (object id 5 at offset 1234)"
    std::string Where(std::string_view member) const { return At(member).Text(); }
    Place At(std::string_view member) const { return Place{_g, _node, member, -1, {}}; }

private:
    // For a node already checked.
    ObjectView(const Graph& g, uint32_t node) : _g(&g), _node(node) {}

    const Graph* _g;
    uint32_t _node;
    // Members are mostly asked for in declaration order: the one after the last found is tried first.
    mutable size_t _next = 0;
};

// "class Level" or a list's element class, by class name whatever library the stream names.
bool IsClass(const Graph& g, uint32_t node, std::string_view className);
// Null reads as nullopt; anything but a string is an error.
std::optional<std::string> StringOf(const Graph& g, const Value& v, const Place& where);
std::optional<std::vector<uint8_t>> BytesOf(const Graph& g, const Value& v, const Place& where);
// The elements of an object array (null reads as nullptr).
std::optional<std::span<const Value>> ElementsOf(const Graph& g, const Value& v, const Place& where);

}  // namespace zellora::nrbf
