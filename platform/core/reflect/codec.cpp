/*
 * Turns scene JSON into field values and back for the types whose handling is too long or too
 * general for a template: numbers, reflected structs, object references, colours, gradients and
 * action lists. Bad input ends in ctx.fail(), which the code relies on not to return, and nested
 * Scope objects record where in the JSON the reader stands. References go through ctx.resolve with
 * a callback that stores the object, so storage a callback points to must not move before it has
 * run. Writing gives the form that reading expects, and remapping swaps the objects that
 * references point to.
 */
#include "platform/core/reflect/codec.h"

#include "platform/core/name_suggest.h"

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"

namespace rim {

namespace {
// Needed only once a lookup has failed, to fill the hints in the error message.
std::vector<std::string> operationNames(const TypeInfo& type) {
    std::vector<std::string> out;
    for (const OpInfo* op : type.allOps()) out.push_back(op->name);
    return out;
}
}  // namespace

namespace detail {

// Takes integers as well as fractions. Both checks are made on the double, before narrowing,
// because afterwards a value that was too large could not be told from a real infinity.
float readNumber(const Json& j, ReadContext& ctx, const char* expected) {
    if (!j.is_number()) ctx.fail(expected);
    double d = j.get<double>();
    if (!std::isfinite(d)) ctx.fail("expected a finite number");
    // Beyond a float's range the value would silently become infinity.
    if (std::fabs(d) > 3.4028234663852886e38)
        ctx.fail("expected a number within a 32-bit float's range");
    return static_cast<float>(d);
}

// Checks the shape and every element but hands back no values; callers index the array directly
// afterwards and rely on this having passed. The length must match exactly, and the Scope makes an
// error name the element at fault.
void expectArray(const Json& j, ReadContext& ctx, size_t n, const char* expected) {
    if (!j.is_array() || j.size() != n) ctx.fail(expected);
    for (size_t i = 0; i < n; ++i) {
        ReadContext::Scope s(ctx, i);
        readNumber(j[i], ctx, "expected a number");
    }
}

// Goes through the keys of the JSON, not the fields of the type, so a field that is not mentioned
// keeps the value the object already had. A failure part way leaves the fields read before it
// changed.
void readStructFields(const TypeInfo& type, void* object, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object with the fields of " + type.shortName);
    for (auto it = j.begin(); it != j.end(); ++it) {
        ReadContext::Scope s(ctx, it.key());
        const FieldInfo* f = type.findField(it.key());
        // A hidden field is treated just like an unknown one, and its name is kept out of the
        // suggestions.
        if (!f || f->hidden) {
            std::vector<std::string> names;
            for (const FieldInfo* x : type.allFields())
                if (!x->hidden) names.push_back(x->name);
            ctx.fail("unknown field \"" + it.key() + "\" of " + type.shortName +
                     didYouMean(it.key(), names) + choicesOf(names));
        }
        f->type->read(f->address(object), it.value(), ctx);
    }
}

// The const_cast is there only because address() wants a mutable pointer; write() takes the field
// as const again.
void writeStructFields(const TypeInfo& type, const void* object, Json& out, WriteContext& ctx) {
    out = Json::object();
    for (const FieldInfo* f : type.allFields()) {
        Json v;
        f->type->write(f->address(const_cast<void*>(object)), v, ctx);
        out[f->name] = std::move(v);
    }
}

// Visits every field without asking its type: for a type whose codec has no remap, the call does
// nothing.
void remapStructFields(const TypeInfo& type, void* object, const RemapContext& ctx) {
    for (const FieldInfo* f : type.allFields()) f->type->remap(f->address(object), ctx);
}

// On null it returns without calling `assign`, so the caller must have emptied its slot beforehand
// or an old reference would survive. A null `expected` means that no particular type is asked for.
void readObjectRef(const Json& j, ReadContext& ctx, const TypeInfo* expected,
                   std::function<void(Object*)> assign) {
    if (j.is_null()) return;
    if (!j.is_object() || (!j.contains("ref") && !j.contains("asset")))
        ctx.fail("expected null, {\"ref\": id} or {\"asset\": path}" +
                 (expected ? " for a " + expected->shortName + " reference" : std::string()));
    ctx.resolve(j, expected, std::move(assign));
}

// An empty reference becomes JSON null, the form readObjectRef accepts as "no object".
Json writeObjectRef(const Object* o, WriteContext& ctx) {
    return o ? ctx.refJson(o) : Json();
}

bool checkArg(const OpInfo& op, const ArgValue& v) {
    return checkArg(op.name, op.arg, v);
}

// Unlike the readers here, this logs and returns false instead of failing, so the caller decides
// what to skip. An int passes where a float is expected, but `v` is not converted: whoever uses it
// must still handle the int alternative.
bool checkArg(std::string_view opName, ArgKind expected, const ArgValue& v) {
    ArgKind given = argKindOf(v);
    if (given == expected || (expected == ArgKind::Float && given == ArgKind::Int)) return true;
    Log::error("Operation \"" + std::string(opName) + "\" takes a " + argKindName(expected) +
               " argument, was given " + argKindName(given));
    return false;
}

}  // namespace detail

// Accepts "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers. Without an alpha part the
// colour is opaque in both forms.
Color parseColor(const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() >= 7 && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            // Reads two hex digits starting at `at`. In "#FF8000", hex(3) sees "80" and gives 8 *
            // 16 + 0 = 128.
            auto hex = [&](size_t at) -> int {
                int v = 0;
                for (size_t i = at; i < at + 2; ++i) {
                    char c = s[i];
                    v *= 16;
                    if (c >= '0' && c <= '9')
                        v += c - '0';
                    else if (c >= 'a' && c <= 'f')
                        v += c - 'a' + 10;
                    else if (c >= 'A' && c <= 'F')
                        v += c - 'A' + 10;
                    else
                        ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
                }
                return v;
            };
            return Color::rgb8(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255);
        }
        ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.fail("expected a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\"");
    // The fourth entry starts at 1, so an array of three numbers leaves alpha at full.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Scope s(ctx, i);
        c[i] = detail::readNumber(j[i], ctx, "expected a number");
    }
    return {c[0], c[1], c[2], c[3]};
}

void Codec<Gradient>::read(Gradient& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object())
        ctx.fail("expected a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}");
    // Starting from a default gradient means that a part missing from the JSON gets the default,
    // not what `v` held before. A key list that is present replaces the default list completely,
    // even when it is empty.
    v = Gradient{};
    if (j.contains("mode")) {
        ReadContext::Scope s(ctx, "mode");
        const Json& m = j["mode"];
        if (m == "Blend")
            v.mode = Gradient::Mode::Blend;
        else if (m == "Fixed")
            v.mode = Gradient::Mode::Fixed;
        else
            ctx.fail("expected \"Blend\" or \"Fixed\"");
    }
    if (j.contains("colorKeys")) {
        ReadContext::Scope s(ctx, "colorKeys");
        const Json& keys = j["colorKeys"];
        if (!keys.is_array()) ctx.fail("expected a list of {\"time\": t, \"color\": colour}");
        v.colorKeys.clear();
        for (size_t i = 0; i < keys.size(); ++i) {
            ReadContext::Scope k(ctx, i);
            if (!keys[i].is_object() || !keys[i].contains("time") || !keys[i].contains("color"))
                ctx.fail("expected {\"time\": t, \"color\": colour}");
            // Any alpha given in this colour is dropped, since a colour key stores only r, g and
            // b; transparency comes from alphaKeys. Keys stay in the order of the file, with no
            // sorting here.
            Color c = parseColor(keys[i]["color"], ctx);
            v.colorKeys.push_back(
                {detail::readNumber(keys[i]["time"], ctx, "expected a time"), c.r, c.g, c.b});
        }
    }
    if (j.contains("alphaKeys")) {
        ReadContext::Scope s(ctx, "alphaKeys");
        const Json& keys = j["alphaKeys"];
        if (!keys.is_array()) ctx.fail("expected a list of {\"time\": t, \"alpha\": a}");
        v.alphaKeys.clear();
        for (size_t i = 0; i < keys.size(); ++i) {
            ReadContext::Scope k(ctx, i);
            if (!keys[i].is_object() || !keys[i].contains("time") || !keys[i].contains("alpha"))
                ctx.fail("expected {\"time\": t, \"alpha\": a}");
            v.alphaKeys.push_back({detail::readNumber(keys[i]["time"], ctx, "expected a time"),
                                   detail::readNumber(keys[i]["alpha"], ctx, "expected alpha")});
        }
    }
}

// Writes the mode and both lists even when they equal the defaults, so reading the result does not
// depend on what a default gradient contains.
void Codec<Gradient>::write(const Gradient& v, Json& out, WriteContext&) {
    out = Json::object();
    out["mode"] = v.mode == Gradient::Mode::Fixed ? "Fixed" : "Blend";
    out["colorKeys"] = Json::array();
    for (const auto& k : v.colorKeys)
        out["colorKeys"].push_back({{"time", k.time}, {"color", Json::array({k.r, k.g, k.b})}});
    out["alphaKeys"] = Json::array();
    for (const auto& k : v.alphaKeys)
        out["alphaKeys"].push_back({{"time", k.time}, {"alpha", k.alpha}});
}

namespace {

// The constant argument as written in the file, before the operation is known.
ArgValue readArg(const Json& j, ReadContext& ctx, ActionCall* call) {
    // The JSON type alone picks the alternative: 3 becomes an int and 3.0 a float. The int may
    // still be widened once the target's operation is known.
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) {
        int i = 0;
        Codec<int>::read(i, j, ctx);
        return i;
    }
    if (j.is_number_float()) return detail::readNumber(j, ctx, "expected a number");
    if (j.is_string()) return j.get<std::string>();
    if (j.is_object()) {
        // The ObjectArg is put in place before resolving because the callback looks for it in
        // call->argument. If the callback runs at once, the returned copy already holds the
        // object; if it runs later, it finds the ObjectArg that the caller stored back.
        call->argument = ObjectArg{};
        detail::readObjectRef(j, ctx, nullptr, [call](Object* o) {
            if (auto* a = std::get_if<ObjectArg>(&call->argument)) a->target = Ref<Object>(o);
        });
        return call->argument;
    }
    ctx.fail("expected an argument: true/false, a number, a text or a reference");
}

}  // namespace

void Codec<ActionList>::read(ActionList& v, const Json& j, ReadContext& ctx) {
    if (!j.is_array())
        ctx.fail(
            "expected an ActionList: a list of {\"target\": ref, \"op\": name, \"arg\": value}");
    // Clearing first gives each entry a fresh ActionCall with nothing left from an earlier read.
    // The full size is set before the loop because the callbacks below keep pointers to elements,
    // which growing the vector would leave dangling.
    v.calls.clear();
    v.calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Scope s(ctx, i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("op") || !e["op"].is_string())
            ctx.fail("expected {\"target\": ref, \"op\": name, \"arg\": value}");
        // Extra keys are refused, so a misspelt "arg" is reported and not taken for a call without
        // an argument.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "target" && it.key() != "op" && it.key() != "arg") {
                ReadContext::Scope k(ctx, it.key());
                ctx.fail("unknown key \"" + it.key() + "\" in an ActionList entry");
            }
        ActionCall* call = &v.calls[i];
        call->operation = e["op"].get<std::string>();
        // The argument must be read before the target, because the target's callback compares its
        // kind with what the operation takes.
        if (e.contains("arg")) {
            ReadContext::Scope a(ctx, "arg");
            call->argument = readArg(e["arg"], ctx, call);
        }
        if (!e.contains("target") || e["target"].is_null()) continue;  // a call to nothing, skipped
        ReadContext::Scope t(ctx, "target");
        // Copied into the callback so that an error names this entry even if the callback runs
        // after the Scope objects are gone.
        std::string file = ctx.file(), where = ctx.location();
        detail::readObjectRef(e["target"], ctx, nullptr, [call, file, where](Object* o) {
            call->target = Ref<Object>(o);
            // With no object there is no type to look the operation up in, so its name and
            // argument go unchecked.
            if (!o) return;
            const OpInfo* op = o->typeInfo().findOp(call->operation);
            if (!op)
                throw SceneFileError(
                    file, where,
                    o->typeInfo().shortName + " has no operation \"" + call->operation + "\"" +
                        didYouMean(call->operation, operationNames(o->typeInfo())) +
                        choicesOf(operationNames(o->typeInfo())));
            // A whole number written for a float operation is converted in place: 2 becomes 2.0f,
            // and the stored kind then matches the operation. No other conversion is made; an int
            // for a bool operation is an error.
            ArgKind given = argKindOf(call->argument);
            if (op->arg == ArgKind::Float && given == ArgKind::Int)
                call->argument = static_cast<float>(std::get<int>(call->argument));
            else if (given != op->arg)
                throw SceneFileError(
                    file, where,
                    "operation \"" + call->operation + "\" takes " +
                        (op->arg == ArgKind::None
                             ? std::string("no argument")
                             : std::string("a ") + argKindName(op->arg) + " argument") +
                        ", the entry gives " +
                        (given == ArgKind::None ? std::string("none") : argKindName(given)));
        });
    }
}

// The target is written even when it is empty, as null, which the reader takes as a call to
// nothing.
void Codec<ActionList>::write(const ActionList& v, Json& out, WriteContext& ctx) {
    out = Json::array();
    for (const ActionCall& c : v.calls) {
        Json e = Json::object();
        e["target"] = detail::writeObjectRef(c.target.get(), ctx);
        e["op"] = c.operation;
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                // The choice is made at compile time because each alternative needs different
                // code: a reference has to go through the context, plain values convert to JSON
                // directly, and std::monostate, meaning no argument, writes no "arg" key.
                if constexpr (std::is_same_v<A, ObjectArg>)
                    e["arg"] = detail::writeObjectRef(a.target.get(), ctx);
                else if constexpr (!std::is_same_v<A, std::monostate>)
                    e["arg"] = a;
            },
            c.argument);
        out.push_back(std::move(e));
    }
}

// A call can hold two references, its target and an object argument, and both must follow the
// remapping. Empty ones are left alone and never reach ctx.remap.
void Codec<ActionList>::remap(ActionList& v, const RemapContext& ctx) {
    for (ActionCall& c : v.calls) {
        if (Object* o = c.target.get()) c.target = Ref<Object>(ctx.remap(o));
        if (auto* a = std::get_if<ObjectArg>(&c.argument))
            if (Object* o = a->target.get()) a->target = Ref<Object>(ctx.remap(o));
    }
}

}  // namespace rim
