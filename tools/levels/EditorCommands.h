#pragma once
// The designer subcommands of zellora-levels: generate, check, build-catalogue.
#include <string>
#include <vector>

namespace zellora::tools {

struct EditorSubcommand {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>& args);
};

const std::vector<EditorSubcommand>& EditorSubcommands();

}  // namespace zellora::tools
