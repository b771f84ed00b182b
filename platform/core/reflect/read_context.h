#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/reflect/type_info.h"

namespace rim {

// A fault in a scene, prefab or asset file: where in the JSON and what was expected.
class SceneFileError : public std::runtime_error {
public:
    SceneFileError(std::string file, std::string location, std::string message)
        : std::runtime_error(format(file, location, message)),
          file_(std::move(file)),
          location_(std::move(location)),
          message_(std::move(message)) {}
    const std::string& file() const { return file_; }
    const std::string& location() const { return location_; }
    const std::string& message() const { return message_; }

private:
    static std::string format(const std::string& f, const std::string& l, const std::string& m) {
        return (f.empty() ? std::string("<memory>") : f) + ": " + (l.empty() ? "/" : l) + ": " + m;
    }
    std::string file_, location_, message_;
};

// What field codecs need from whoever is loading: reference resolution and a JSON
// location for error messages.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    // Resolves {"ref": id}, {"ref": id, "component": type} or {"asset": path} to an object
    // of the expected type (any type when null: the scene object, the named component or
    // the asset), now or once the whole file is read. `assign` may throw SceneFileError.
    virtual void resolve(const Json& json, const TypeInfo* expected,
                         std::function<void(Object*)> assign) = 0;
    virtual const std::string& file() const = 0;

    [[noreturn]] void fail(const std::string& message) const {
        throw SceneFileError(file(), location(), message);
    }
    std::string location() const;

    // Keeps the JSON location up to date while a codec descends.
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string key) : ctx_(ctx) {
            ctx_.path_.push_back(std::move(key));
        }
        Scope(ReadContext& ctx, size_t index) : Scope(ctx, std::to_string(index)) {}
        ~Scope() { ctx_.path_.pop_back(); }

    private:
        ReadContext& ctx_;
    };

    void setLocationRoot(std::vector<std::string> path) { path_ = std::move(path); }

private:
    std::vector<std::string> path_;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // The JSON form of a reference to this object (null when it has none).
    virtual Json refJson(const Object* target) = 0;
};

class RemapContext {
public:
    virtual ~RemapContext() = default;
    // The clone's counterpart of an object inside the cloned tree, else the object itself.
    virtual Object* remap(Object* original) const = 0;
};

}  // namespace rim
