#include "ui/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zellora {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" too; only the part before them counts.
    size_t cut = name.find('<');
    size_t colon = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace zellora
