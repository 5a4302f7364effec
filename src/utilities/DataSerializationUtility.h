#pragma once

#include "host/assets/Fields.h"

#include <memory>
#include <string>

namespace Utilities {

/// The part of `DataSerializationUtility` that does not depend on the stored type.
class DataStore {
public:
    /// In file mode the path needs a directory part, and that directory is created at once. In resource mode it has no
    /// extension. With `bypassExceptions`, a failure gives no object or false; a bad directory throws all the same.
    DataStore(std::string path, bool loadFromResources, bool bypassExceptions = false);

    /// Removes the file and its ".meta" companion. A resource cannot be deleted.
    bool Delete() const;

protected:
    // `root` is a shared pointer. After a failed load it may lead to a half-filled object.
    bool LoadInto(host::Value root) const;
    bool Save(host::Value root) const;

private:
    void CheckValidity() const;
    std::string ReadSource() const;

    template <class Operation>
    bool Attempt(Operation operation) const;

    std::string path;
    bool useResources;
    bool bypassExceptions;
};

/// Stores one graph of described objects as an MS-NRBF stream, in a file or in a resource. It holds no open file and no
/// object between calls. Streams are not trusted: they can only ever produce a `T` and the types of its fields.
template <class T>
class DataSerializationUtility : public DataStore {
public:
    using DataStore::DataStore;

    /// A sound stream with a root of another class gives no object, and is no failure.
    std::shared_ptr<T> Load() const {
        std::shared_ptr<T> data;
        return LoadInto(host::ValueOf(data)) ? data : nullptr;
    }

    /// A save that fails leaves the old file as it was. A resource is written as its path with ".bytes" appended.
    bool SaveOrCreate(std::shared_ptr<T> data) const { return Save(host::ValueOf(data)); }
};

} // namespace Utilities
