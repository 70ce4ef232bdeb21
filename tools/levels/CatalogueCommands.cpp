// dump, dump-record and write-catalogue: catalogue resources and record files to and from the
// canonical JSON form.
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "core/RecordKeys.h"
#include "editor/solver/LevelCheck.h"
#include "engine/Files.h"
#include "persistence/GameInfoManager.h"
#include "persistence/InventoryItem.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"
#include "tools/levels/Command.h"

namespace zellora::tools {
namespace {

using nlohmann::json;

// The game's own whole-file read: only a regular file, and no larger than any the game would read,
// so a device or a pipe named by mistake is refused at once instead of read for ever.
eng::Result<std::vector<uint8_t>> ReadWhole(const std::string& path) {
    eng::Result<std::vector<uint8_t>> bytes = eng::Files::ReadAll(path);
    if (!bytes) return bytes.Failed("cannot read ");
    return bytes;
}

// Reads and parses in one step. A parse failure gets the path put in front, so the message tells
// which file was malformed.
eng::Result<nrbf::Graph> ReadStream(const std::string& path) {
    eng::Result<std::vector<uint8_t>> bytes = ReadWhole(path);
    if (!bytes) return bytes.Failed();
    eng::Result<nrbf::Graph> graph = nrbf::Read(*bytes);
    if (!graph) return graph.Failed(path + ": ");
    return graph;
}

// The whole text is made before any of it is written, so a graph without a JSON form leaves
// standard output empty. The path serves only the error message.
eng::Result<int> Print(const nrbf::Graph& g, const std::string& path) {
    eng::Result<std::string> text = nrbf::ToCanonicalJson(g);
    if (!text) return text.Failed(path + ": no JSON form: ");
    std::fwrite(text->data(), 1, text->size(), stdout);
    return kOk;
}

// The files a command names, in order.
struct Files {
    // For write-catalogue, entry 0 is the JSON input and entry 1 the output; dump has entry 0
    // only.
    std::vector<std::string> paths;
};

// The callback runs during parsing, after this function has returned, so it holds its own share of
// the options. Asking for exactly one argument is what lets Dump read paths[0] without a check.
eng::CommandLine DumpLine(const std::shared_ptr<Files>& o) {
    eng::CommandLine cl(CommandProgram("dump"), "", "Prints a catalogue resource as canonical JSON.");
    cl.AddArguments("FILE", 1, 1, [o](const std::vector<std::string>& v) {
        o->paths = v;
        return eng::Ok();
    });
    return cl;
}

// The file is decoded as a catalogue only to reject other streams. The decoded packages are then
// dropped, and the graph that was read is what gets printed.
eng::Result<int> Dump(const Files& o, const eng::CommandLine&) {
    const std::string& file = o.paths[0];
    eng::Result<nrbf::Graph> g = ReadStream(file);
    if (!g) return g.Failed();
    // Printed as stored, out-of-range values included, so a damaged catalogue can be looked into
    // (write-catalogue refuses it until it is mended).
    if (eng::Result<PackageList> catalogue = ReadCatalogue(*g, CatalogueRead::AsStored); !catalogue)
        return catalogue.Failed(file + ": not a catalogue: ");
    return Print(*g, file);
}

// Decodes the graph as a T and keeps only success or the error. Each instantiation has the same
// plain signature, so its address fits into the table of record types.
template <typename T>
eng::Status CheckRecord(const nrbf::Graph& g) {
    eng::Result<T> record = RecordFromGraph<T>(g);
    return record ? eng::Status() : record.Failed();
}

struct RecordType {
    const char* name;
    eng::Status (*check)(const nrbf::Graph&);
};

// One row makes a type known everywhere: the help text, the argument check and the error messages
// are all built from this table. The name is matched exactly, including case and the plus sign.
const RecordType kRecordTypes[] = {
    {"Level+Record", CheckRecord<Level::Record>},
    {"Package+Record", CheckRecord<Package::Record>},
    {"InventoryItem", CheckRecord<InventoryItem>},
    {"GameInfoManager+OptionRecord", CheckRecord<GameInfoManager::OptionRecord>},
    {"GameInfoManager+GameInfoRecord", CheckRecord<GameInfoManager::GameInfoRecord>},
};

struct RecordFile {
    // Points into kRecordTypes, which lives as long as the program. It is null until a TYPE
    // argument matches.
    const RecordType* type = nullptr;
    std::string path;
};

// The list of names is built once and copied into the callback, because the local string is gone
// by the time the arguments are parsed.
eng::CommandLine DumpRecordLine(const std::shared_ptr<RecordFile>& o) {
    std::string known;
    for (const RecordType& t : kRecordTypes) known += std::string(known.empty() ? "" : ", ") + t.name;
    eng::CommandLine cl(CommandProgram("dump-record"), "",
                        "Prints a record file as canonical JSON (TYPE: " + known + ").");
    cl.AddArguments("TYPE FILE", 2, 2, [o, known](const std::vector<std::string>& v) -> eng::Status {
        for (const RecordType& t : kRecordTypes)
            if (v[0] == t.name) o->type = &t;
        // Refusing an unknown name at parse time is what allows DumpRecord to use `type` without a
        // null check.
        if (o->type == nullptr) return eng::Fail("unknown record type \"" + v[0] + "\" (one of " + known + ")");
        o->path = v[1];
        return {};
    });
    return cl;
}

eng::Result<int> DumpRecord(const RecordFile& o, const eng::CommandLine&) {
    eng::Result<nrbf::Graph> g = ReadStream(o.path);
    if (!g) return g.Failed();
    // As in Dump, decoding is only a test: a valid stream of another type is refused here, and the
    // graph itself is printed.
    if (eng::Status read = o.type->check(*g); !read)
        return read.Failed(o.path + ": not a " + std::string(o.type->name) + " record: ");
    return Print(*g, o.path);
}

// The canonical JSON of a catalogue back into packages; the first mismatch names its JSON path. A
// null package, level or piece becomes an empty stand-in here, and ApplyNulls then makes it null
// again in the graph, with every null string and array, so the round trip through the JSON is exact.
class CatalogueJson {
public:
    // Reads package by package and stops after the first one with a mismatch. An error is never
    // cleared, so each document needs a fresh object. Null entries still take a place in the
    // result, which keeps packages[i] and j[i] in step for RefusedByBuild and ApplyNulls.
    eng::Result<PackageList> Packages(const json& j) {
        if (!j.is_array()) return eng::Fail("$: expected an array of packages");
        PackageList out;
        for (size_t i = 0; i < j.size() && _error.empty(); ++i) {
            out.push_back(j[i].is_null() ? std::make_shared<Package>()
                                         : PackageOf(j[i], "$[" + std::to_string(i) + "]"));
        }
        if (!_error.empty()) return eng::Fail(_error);
        return out;
    }

    // The nulls of the JSON set into the graph CatalogueGraph made of Packages(j).
    static void ApplyNulls(const json& j, nrbf::Graph& g) {
        // The package array is the root's first member. The walk below indexes the graph by JSON
        // positions without bounds checks, so the graph must come from this same JSON, with no
        // entry dropped or moved.
        const nrbf::Value& items = g.Values(g.nodes[g.root])[0];
        for (size_t i = 0; i < j.size(); ++i) {
            // A reference into the graph, so that assigning to it changes the graph and not a
            // copy.
            nrbf::Value& package = g.Values(g.nodes[items.node])[i];
            if (j[i].is_null()) {
                package = nrbf::Value::Null();
                // A package just made null no longer refers to a node, so there are no members to
                // go on to.
                continue;
            }
            // The numbers are member positions within the package node, with `levels` at 4. They
            // must follow the member order of the graph, so a change to that order has to be made
            // here as well.
            auto members = g.Values(g.nodes[package.node]);
            NullMembers(j[i], members, {{"key", 0}, {"name", 1}, {"desc", 2}});
            const json* levels = Field(j[i], "levels");
            // An absent `levels` is not the same as a null one: absent keeps the list the graph
            // already has, null replaces it.
            if (levels == nullptr) continue;
            if (levels->is_null()) {
                members[4] = nrbf::Value::Null();
                continue;
            }
            for (size_t k = 0; k < levels->size(); ++k) {
                nrbf::Value& level = g.Values(g.nodes[members[4].node])[k];
                const json& lj = (*levels)[k];
                if (lj.is_null()) {
                    level = nrbf::Value::Null();
                    continue;
                }
                // Positions within the level node, under the same rule as for the package:
                // `blocks` is 2 and `rotateIndex` is 11.
                auto lm = g.Values(g.nodes[level.node]);
                NullMembers(lj, lm,
                            {{"key", 0}, {"blocks", 2}, {"fixblocks", 3}, {"index", 6}, {"rotateIndex", 11}});
                const json* blocks = Field(lj, "blocks");
                // A null `blocks` was already set to null just above, so lm[2] refers to no node
                // then; the array test keeps the loop from following it.
                if (blocks == nullptr || !blocks->is_array()) continue;
                for (size_t b = 0; b < blocks->size(); ++b) {
                    // For blocks [[1,2], null] only element 1 of the array is replaced, and
                    // element 0 keeps its bytes.
                    if ((*blocks)[b].is_null()) g.Values(g.nodes[lm[2].node])[b] = nrbf::Value::Null();
                }
            }
        }
    }

private:
    // Null pointer for an absent field, a pointer to a JSON null for a field given as null;
    // callers rely on telling the two apart. The pointer leads into `j` and is valid only as long
    // as `j` is.
    static const json* Field(const json& j, const char* name) {
        auto it = j.find(name);
        return it == j.end() ? nullptr : &*it;
    }

    // Members given as null in the JSON are null in the graph; absent ones keep their defaults.
    static void NullMembers(const json& j, std::span<nrbf::Value> members,
                            std::initializer_list<std::pair<const char*, size_t>> fields) {
        for (const auto& [name, at] : fields) {
            const json* f = Field(j, name);
            if (f != nullptr && f->is_null()) members[at] = nrbf::Value::Null();
        }
    }

    // Keeps the first mismatch; the reads after it give defaults and their results are dropped.
    bool Fail(const std::string& path, const std::string& what) {
        if (_error.empty()) _error = path + ": " + what;
        // The constant false lets Fields and Bool report a mismatch and return in one statement;
        // for Bool it is also the default value.
        return false;
    }

    // Checks that `j` is an object with only the given fields.
    bool Fields(const json& j, const std::string& path, std::initializer_list<const char*> names) {
        if (!j.is_object()) return Fail(path, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            // A misspelt name such as "fixBlocks" is refused here instead of being ignored while
            // the real field takes its default. Absent fields pass, since only the names that are
            // present are looked at.
            for (const char* n : names) known = known || it.key() == n;
            if (!known) return Fail(path, "unknown field \"" + it.key() + "\"");
        }
        return true;
    }

    // Absent and null both give an empty string; ApplyNulls later tells them apart from the JSON.
    // The contains test has to come first, because reading a missing key from a const json is not
    // allowed.
    std::string String(const json& j, const char* name, const std::string& path) {
        if (!j.contains(name) || j[name].is_null()) return {};
        if (!j[name].is_string()) {
            Fail(path + "." + name, "expected a string or null");
            return std::string();
        }
        return j[name].get<std::string>();
    }

    // Unlike strings and arrays, a flag has no null form: absent means false, but null is a
    // mismatch.
    bool Bool(const json& j, const char* name, const std::string& path) {
        if (!j.contains(name)) return false;
        if (!j[name].is_boolean()) return Fail(path + "." + name, "expected true or false");
        return j[name].get<bool>();
    }

    // Gives a value within low and high, or 0 after a mismatch. A number written as 3.0 is a
    // floating-point value in the parsed JSON and is refused.
    int64_t Integer(const json& j, const std::string& path, int64_t low, int64_t high) {
        if (!j.is_number_integer()) {
            Fail(path, "expected an integer");
            return 0;
        }
        // Values above the signed range are held at INT64_MAX, because converting them would wrap:
        // 18446744073709551615 would turn into -1, which the int32 range accepts. Held at the
        // maximum, it exceeds both upper limits used here and is refused.
        int64_t v =
            j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : j.get<int64_t>();
        if (v < low || v > high) {
            Fail(path, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
            return 0;
        }
        return v;
    }

    int32_t Int32(const json& j, const char* name, const std::string& path) {
        if (!j.contains(name)) return 0;
        // The cast loses nothing, since Integer returns only values within the int32 range, or 0.
        return static_cast<int32_t>(Integer(j[name], path + "." + name, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    }

    ByteArray Bytes(const json& j, const std::string& path) {
        if (j.is_null()) return {};
        if (!j.is_array()) {
            Fail(path, "expected an array of bytes or null");
            return ByteArray();
        }
        ByteArray out;
        for (size_t i = 0; i < j.size(); ++i) {
            // For [7, 256] the second element fails as path[1] and a 0 is stored in its place.
            // That array is never used, because the recorded error makes Packages fail.
            out.push_back(static_cast<uint8_t>(Integer(j[i], path + "[" + std::to_string(i) + "]", 0, 255)));
        }
        return out;
    }

    // The form for a named field: absent gives an empty array, and the rest is left to the
    // overload above, which also reads the unnamed pieces of `blocks`.
    ByteArray Bytes(const json& j, const char* name, const std::string& path) {
        return j.contains(name) ? Bytes(j[name], path + "." + name) : ByteArray();
    }

    // Never returns null. After a mismatch the package may be only partly filled, which is
    // harmless because Packages then returns the error instead of the list.
    std::shared_ptr<Package> PackageOf(const json& j, const std::string& path) {
        auto p = std::make_shared<Package>();
        if (!Fields(j, path, {"key", "name", "desc", "isDaily", "levels", "realRecord"})) return p;
        p->key = String(j, "key", path);
        p->name = String(j, "name", path);
        p->desc = String(j, "desc", path);
        p->isDaily = Bool(j, "isDaily", path);
        if (j.contains("levels") && !j["levels"].is_null()) {
            const json& levels = j["levels"];
            if (!levels.is_array()) {
                Fail(path + ".levels", "expected an array of levels or null");
                return p;
            }
            for (size_t i = 0; i < levels.size(); ++i) {
                // A null level still takes its place, so later levels keep their index in paths
                // such as $[0].levels[2] and in the walk of ApplyNulls.
                p->levels.push_back(levels[i].is_null()
                                        ? std::make_shared<Level>()
                                        : LevelOf(levels[i], path + ".levels[" + std::to_string(i) + "]"));
            }
        }
        // An absent and a null record are treated alike: no record is made, and ApplyNulls has no
        // entry for this field.
        if (j.contains("realRecord") && !j["realRecord"].is_null()) {
            std::string at = path + ".realRecord";
            const json& r = j["realRecord"];
            if (!Fields(r, at, {"isClear", "isDailyRecive", "isLock"})) return p;
            // The values are matched to the record's members by position, so their order must
            // follow the declaration. Braces also evaluate from left to right, so the first bad
            // flag in this order is the one reported.
            p->realRecord = std::make_shared<Package::Record>(
                Package::Record{Bool(r, "isClear", at), Bool(r, "isDailyRecive", at), Bool(r, "isLock", at)});
        }
        return p;
    }

    // Absent numbers and flags are assigned 0 and false here, whatever a new Level starts with.
    // Values are checked only for type and int32 range; whether they make a usable level is
    // decided in RefusedByBuild.
    std::shared_ptr<Level> LevelOf(const json& j, const std::string& path) {
        auto l = std::make_shared<Level>();
        if (!Fields(j, path,
                    {"key", "stage", "blocks", "fixblocks", "width", "height", "index", "isDaily", "isFake",
                     "fakeCount", "isRotate", "rotateIndex", "realRecord"}))
            return l;
        l->key = String(j, "key", path);
        l->stage = Int32(j, "stage", path);
        if (j.contains("blocks") && !j["blocks"].is_null()) {
            const json& blocks = j["blocks"];
            if (!blocks.is_array()) {
                Fail(path + ".blocks", "expected an array of byte arrays or null");
                return l;
            }
            for (size_t i = 0; i < blocks.size(); ++i) {
                std::string at = path + ".blocks[" + std::to_string(i) + "]";
                // A null piece is added as an empty array, so the pieces after it keep the
                // positions that ApplyNulls and the error messages use.
                l->blocks.push_back(Bytes(blocks[i], at));
            }
        }
        l->fixblocks = Bytes(j, "fixblocks", path);
        l->width = Int32(j, "width", path);
        l->height = Int32(j, "height", path);
        l->index = Bytes(j, "index", path);
        l->isDaily = Bool(j, "isDaily", path);
        l->isFake = Bool(j, "isFake", path);
        l->fakeCount = Int32(j, "fakeCount", path);
        l->isRotate = Bool(j, "isRotate", path);
        l->rotateIndex = Bytes(j, "rotateIndex", path);
        if (j.contains("realRecord") && !j["realRecord"].is_null()) {
            std::string at = path + ".realRecord";
            const json& r = j["realRecord"];
            if (!Fields(r, at, {"isClear", "isLock"})) return l;
            // A level's record has two flags where a package's has three, so "isDailyRecive" is an
            // unknown field here.
            l->realRecord =
                std::make_shared<Level::Record>(Level::Record{Bool(r, "isClear", at), Bool(r, "isLock", at)});
        }
        return l;
    }

    // Empty means no mismatch so far; Fail's text always holds at least ": ", so a recorded error
    // can't be mistaken for none.
    std::string _error;
};

// What build-catalogue would not write: null entries (the game leaves them out, which moves the
// levels after them off their stages and the days after them off their dates), a stage that is not
// the level's position, a size out of range, a level that is not sound, and records that would
// share a file. Null strings and arrays stay: they read as empty ones.
eng::Status RefusedByBuild(const json& j, const PackageList& packages) {
    // Nulls are looked up in the JSON, because the packages hold ordinary empty objects in their
    // place. This relies on both lists having the same positions. The first problem found ends the
    // check.
    for (size_t i = 0; i < packages.size(); ++i) {
        std::string at = "$[" + std::to_string(i) + "]";
        if (j[i].is_null()) return eng::Fail(at + ": a null package, which the game leaves out");
        const Package& p = *packages[i];
        // May stay null, but then the package has no levels and the loop that dereferences it
        // doesn't run. A null `levels` ends the same way, with an empty list.
        const json* levels = j[i].contains("levels") ? &j[i]["levels"] : nullptr;
        for (size_t k = 0; k < p.levels.size(); ++k) {
            std::string where = at + ".levels[" + std::to_string(k) + "] (package \"" + p.key + "\")";
            const json& lj = (*levels)[k];
            if (lj.is_null()) return eng::Fail(where + ": a null level, which the game leaves out");
            if (const json* blocks = lj.contains("blocks") ? &lj["blocks"] : nullptr;
                blocks && blocks->is_array()) {
                // In the decoded level a null piece looks like any empty one, so only the JSON can
                // show it. Testing before CheckLevel gives this message instead of whatever an
                // empty piece would lead to.
                for (size_t b = 0; b < blocks->size(); ++b) {
                    if ((*blocks)[b].is_null())
                        return eng::Fail(where + ": blocks[" + std::to_string(b) +
                                         "] is null, and the game leaves the level out");
                }
            }
            const Level& level = *p.levels[k];
            // The range test comes before CheckLevel, so a level with values out of range is never
            // passed to the solver. It takes the zero-based position k to compare the stage with.
            if (std::string range = LevelRangeProblem(level, k); !range.empty())
                return eng::Fail(where + ": " + range);
            // One reason is reported, in order of preference: the first listed problem, then the
            // solver's error, then a search that gave up, and "no solution" only when none of
            // these applies.
            if (LevelReport r = CheckLevel(level, 1); !r.Ok())
                return eng::Fail(where + ": not sound: " +
                                 (!r.problems.empty()    ? r.problems[0]
                                  : !r.solve.error.empty() ? r.solve.error
                                  : r.solve.undecided      ? "undecided: the search gave up after " +
                                                            std::to_string(r.solve.nodes) + " steps"
                                                           : std::string("no solution")));
        }
    }
    std::vector<std::string> collisions = RecordKeyCollisions({{"", &packages}});
    if (!collisions.empty()) {
        // With three collisions the message shows the first, followed by " (and 2 more)".
        std::string more = collisions.size() > 1 ? " (and " + std::to_string(collisions.size() - 1) + " more)"
                                                 : std::string();
        return eng::Fail(collisions[0] + more);
    }
    return {};
}

eng::CommandLine WriteCatalogueLine(const std::shared_ptr<Files>& o) {
    eng::CommandLine cl(CommandProgram("write-catalogue"), "",
                        "Writes a catalogue resource from its canonical JSON, refusing what build-catalogue would "
                        "not write.");
    // Exactly two arguments are required, so WriteCatalogueFile can use both entries without
    // checking the count.
    cl.AddArguments("JSONFILE OUT", 2, 2, [o](const std::vector<std::string>& v) {
        o->paths = v;
        return eng::Ok();
    });
    return cl;
}

// The output is touched only in the last step, so a failure in reading, parsing, checking or
// encoding leaves an existing file at OUT as it was.
eng::Result<int> WriteCatalogueFile(const Files& o, const eng::CommandLine&) {
    const std::vector<std::string>& args = o.paths;
    eng::Result<std::vector<uint8_t>> text = ReadWhole(args[0]);
    if (!text) return text.Failed();
    // The last argument turns exceptions off, so malformed text gives a discarded value that is
    // tested next. The null pointer means no parser callback.
    json j = json::parse(text->begin(), text->end(), nullptr, false);
    if (j.is_discarded()) return eng::Fail(args[0] + ": not valid JSON");
    eng::Result<PackageList> packages = CatalogueJson().Packages(j);
    if (!packages) return packages.Failed(args[0] + ": ");
    if (eng::Status refused = RefusedByBuild(j, *packages); !refused)
        return refused.Failed(args[0] + ": not written: ");
    eng::Result<nrbf::Graph> graph = CatalogueGraph(*packages);
    if (!graph) return graph.Failed(args[0] + ": ");
    // Must run between building the graph and encoding it, because the packages can't carry nulls.
    // Null packages, levels and pieces have been refused by now, so what it restores here are null
    // strings and arrays, such as "name": null.
    CatalogueJson::ApplyNulls(j, *graph);
    eng::Result<std::vector<uint8_t>> bytes = nrbf::Write(*graph);
    if (!bytes) return bytes.Failed(args[0] + ": the catalogue cannot be written: ");
    // A view of the encoded bytes without a copy; `bytes` outlives the write.
    std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // A missing output folder is an error and is not created, so a mistyped path doesn't leave new
    // folders behind.
    if (eng::Status written = eng::Files::WriteAtomic(args[1], data, eng::Files::Folder::MustExist); !written)
        return written.Failed();
    return kOk;
}

}  // namespace

// Each command has two functions. The first builds its command line alone, with options nobody
// reads afterwards, so it can be described without being run. The second parses the arguments and
// passes the filled options to the function that does the work. Both use the same line builder, so
// the description and the parsing can't drift apart.
std::vector<Command> CatalogueCommands() {
    return {
        {"dump", [] { return DumpLine(std::make_shared<Files>()); },
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return ParseAndRun<Files>(args, out, err, DumpLine, Dump);
         }},
        {"dump-record", [] { return DumpRecordLine(std::make_shared<RecordFile>()); },
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return ParseAndRun<RecordFile>(args, out, err, DumpRecordLine, DumpRecord);
         }},
        {"write-catalogue", [] { return WriteCatalogueLine(std::make_shared<Files>()); },
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return ParseAndRun<Files>(args, out, err, WriteCatalogueLine, WriteCatalogueFile);
         }},
    };
}

}  // namespace zellora::tools
