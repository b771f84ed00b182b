#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/core/reflect/type_info.h"

namespace rim {

// A data asset (variables, events, settings): owned by the asset database, shared by
// reference across scenes, loaded from content/ by path.
class Asset : public Object {
    RIM_OBJECT(Asset)
public:
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string_view objectName() const override { return name_; }

    // After the asset's fields have been read from its file.
    virtual void onLoaded() {}

private:
    std::string path_;
    std::string name_;
};

}  // namespace rim
