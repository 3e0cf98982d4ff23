#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "surface/picture.h"

namespace tarvo::ribbon {

// A value as a host stores it for a control: text, a truth value, a number or a picture.
using PropertyValue = std::variant<std::string, bool, std::int32_t, surface::PictureRef>;

// The host's store of a control's saved properties, by name. A control writes a value only when
// it differs from its default, so a missing name means "the default".
class PropertyBag {
public:
    void write(const std::string& name, PropertyValue value) { values_[name] = std::move(value); }
    std::optional<PropertyValue> read(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? std::nullopt : std::optional<PropertyValue>(it->second);
    }
    bool contains(const std::string& name) const { return values_.count(name) != 0; }
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, PropertyValue> values_;
};

}  // namespace tarvo::ribbon
