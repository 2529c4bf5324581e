/*
 * Turns a mangled type name into the short class name that the scene lookup logs.
 */
#include "core/bus/SingletonSceneScript.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // A failed demangle falls back to the raw name.
    std::string text = status == 0 && name ? name.get() : type.name();
    // Namespaces are not part of the class name the log shows.
    if (const size_t colon = text.rfind("::");
        colon != std::string::npos && text.find('<') == std::string::npos)
        text = text.substr(colon + 2);
    return text;
}
