/*
 * Hands each field to `fields` under its member's name, so a field added to the class needs a line
 * here too.
 */
#include "game/PackageConfig.h"

#include "host/assets/Fields.h"

void PackageConfig::Describe(host::Fields& fields) {
    fields("packageName", packageName);
    fields("version", version);
    fields("releaseDate", releaseDate);
    fields("description", description);
    fields("engineVersion", engineVersion);
    fields("author", author);
    fields("dependencies", dependencies);
}
