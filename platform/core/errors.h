#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rim {

// The engine's own error: thrown where an operation cannot go on (an empty required
// reference, an index past the end, an integer division by zero). The frame loop
// catches it around every call it makes, logs it and carries on.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what) : std::runtime_error(what) {}
};

class MissingReferenceError : public EngineError {
public:
    explicit MissingReferenceError(const std::string& what) : EngineError(what) {}
};

class IndexError : public EngineError {
public:
    explicit IndexError(const std::string& what) : EngineError(what) {}
};

class ArithmeticError : public EngineError {
public:
    explicit ArithmeticError(const std::string& what) : EngineError(what) {}
};

[[noreturn]] void throwMissingReference(std::string_view typeName);
[[noreturn]] void throwIndexError(long long index, size_t size);

// Checked element access: out of range raises IndexError instead of undefined behaviour.
template <class V>
auto& at(V& container, long long index) {
    if (index < 0 || static_cast<size_t>(index) >= container.size())
        throwIndexError(index, container.size());
    return container[static_cast<size_t>(index)];
}

// Integer division and remainder that raise on a zero divisor.
int idiv(int a, int b);
int imod(int a, int b);

// Readable name of a C++ type, for error messages.
template <class T>
std::string_view typeNameOf() {
    std::string_view p = __PRETTY_FUNCTION__;
    auto start = p.find("T = ");
    if (start == std::string_view::npos) return p;
    start += 4;
    auto end = p.find_first_of(";]", start);
    std::string_view name = p.substr(start, end - start);
    if (name.substr(0, 5) == "rim::") name.remove_prefix(5);
    return name;
}

}  // namespace rim
