#pragma once

#include <memory>

#include "engine/types/type_info.h"

namespace engine {

/// Copies designer fields, and turns references to the originals of one copying into references to
/// their copies. Private state is never copied: a copy starts as fresh as loaded content does.
class Cloner {
public:
    /// From now until `Unpair`, a reference to `original` is copied as one to `copy`.
    static void Pair(const Object& original, const Object& copy) {
        detail::objectSlots[original.Id().index].link = copy.Id().index;
    }
    static void Unpair(const Object& original) { detail::objectSlots[original.Id().index].link = 0; }

    ObjectId Remap(ObjectId id) const {
        if (!detail::Resolve(id)) return {};
        const std::uint32_t copy = detail::objectSlots[id.index].link;
        return copy == 0 ? id : ObjectId{copy, detail::objectSlots[copy].generation};
    }

    /// Copies a value of any field type.
    template <class T>
    void Copy(T& to, const T& from) const;
    void CopyFields(const TypeInfo& type, void* to, const void* from) const;
    /// A new object of the same class with the same fields.
    std::unique_ptr<Object> Clone(const Object& original) const;
};

}  // namespace engine
