/*
 * Formats an escaped exception into one error line, such as "IndexOutOfRangeException in
 * Door.update on 'Gate': " followed by the message. The type, moment and object name are left out
 * when there is no context or the text is empty.
 */
#include "platform/core/guard.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflect/type_info.h"

namespace rim {

void reportCallError(const Object* context, std::string_view moment, const std::exception& e) {
    // The casts go by dynamic type; anything else, a plain EngineError included, is logged as
    // Exception.
    const char* kind = dynamic_cast<const MissingReferenceError*>(&e) ? "MissingReferenceException"
                       : dynamic_cast<const IndexError*>(&e)          ? "IndexOutOfRangeException"
                       : dynamic_cast<const ArithmeticError*>(&e)     ? "DivideByZeroException"
                                                                      : "Exception";
    std::string where;
    if (context) {
        where = " in " + context->typeInfo().shortName;
        if (!moment.empty()) where += "." + std::string(moment);
        std::string_view name = context->objectName();
        if (!name.empty()) where += " on '" + std::string(name) + "'";
    } else if (!moment.empty()) {
        where = " in " + std::string(moment);
    }
    Log::error(std::string(kind) + where + ": " + e.what());
}

}  // namespace rim
