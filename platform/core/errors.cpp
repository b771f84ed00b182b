/*
 * Builds the messages of the engine's errors and gives integer division a defined result or an
 * ArithmeticError where plain C++ would be undefined.
 */
#include "platform/core/errors.h"

namespace rim {

void throwMissingReference(std::string_view typeName) {
    throw MissingReferenceError("The reference of type " + std::string(typeName) +
                                " is empty or its object has been destroyed");
}

void throwIndexError(long long index, size_t size) {
    throw IndexError("Index " + std::to_string(index) + " is out of range (size " +
                     std::to_string(size) + ")");
}

int idiv(int a, int b) {
    if (b == 0) throw ArithmeticError("Attempted to divide by zero");
    // The true quotient, 2147483648, does not fit an int.
    if (a == INT32_MIN && b == -1) return a;  // wraps as two's complement would
    return a / b;
}

int imod(int a, int b) {
    if (b == 0) throw ArithmeticError("Attempted to divide by zero");
    // INT32_MIN % -1 is undefined in C++, while any remainder by -1 is 0.
    if (b == -1) return 0;
    return a % b;
}

}  // namespace rim
