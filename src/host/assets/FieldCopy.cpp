/*
 * Copies one described value onto another by walking both in step, with the kinds of the source
 * deciding how each part is copied. One copier serves a whole call, since it remembers which
 * shared objects it has already met.
 */
#include "host/assets/FieldCopy.h"

#include "host/assets/Fields.h"

#include <cstring>

namespace host {

namespace {

using Kind = TypeInfo::Kind;

class FieldCopier {
public:
    explicit FieldCopier(const Counterparts& counterparts) : counterparts(counterparts) {}

    void Copy(Value from, Value to) {
        switch (from.type->kind) {
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Real:
        case Kind::Enum:
            std::memcpy(to.address, from.address, from.type->size);
            return;
        case Kind::Text:
            *static_cast<std::string*>(to.address) = *static_cast<const std::string*>(from.address);
            return;
        case Kind::Record:
            return CopyRecord(from, to);
        case Kind::List:
        case Kind::Optional:
            return CopyElements(from, to);
        case Kind::Shared:
            return CopyShared(from, to);
        case Kind::Reference:
            return CopyReference(from, to);
        }
    }

private:
    void CopyRecord(Value from, Value to) {
        // Fields are paired by position, which relies on a description listing the same members
        // each time. `at` throws if the target lists fewer.
        const std::vector<Field> sources = Fields::Of(from);
        const std::vector<Field> targets = Fields::Of(to);
        for (std::size_t i = 0; i < sources.size(); ++i)
            Copy(sources[i].value, targets.at(i).value);
        // Runs once the members are in place, so nested records have had their own call before the
        // outer one.
        if (to.type->loaded)
            to.type->loaded(to.address);
    }

    void CopyElements(Value from, Value to) {
        const std::size_t count = from.Count();
        // Gives the target its full length before elements are copied. An array has no `reset` and
        // keeps its fixed length.
        if (to.type->reset)
            to.type->reset(to.address, count);
        for (std::size_t i = 0; i < count; ++i)
            Copy(from.At(i), to.At(i));
    }

    /// What was shared within the original is shared within the copy.
    void CopyShared(Value from, Value to) {
        if (from.Count() > 0) {
            // The key is the shared object, the value the first holder of its copy. If two fields
            // share one object, the first makes the copy and the second then shares it instead of
            // making another.
            const auto [first, isNew] = firstHolders.emplace(from.At(0).address, to.address);
            if (!isNew)
                return to.type->share(to.address, first->second);
        }
        CopyElements(from, to);
    }

    void CopyReference(Value from, Value to) const {
        Object* const target = from.type->target(from.address);
        const auto found = counterparts.find(target);
        // A target without a counterpart lies outside the copied objects, and the copy refers to
        // that same object.
        to.type->point(to.address, found != counterparts.end() ? found->second : target);
    }

    const Counterparts& counterparts;
    std::unordered_map<const void*, const void*> firstHolders;
};

} // namespace

void CopyFields(Value from, Value to, const Counterparts& counterparts) {
    FieldCopier(counterparts).Copy(from, to);
}

} // namespace host
