/*
 * Passes the filter's mesh to `Fields` under the name "mesh".
 */
#include "host/graphics/MeshFilter.h"

#include "host/assets/Fields.h"
#include "host/graphics/Mesh.h"

namespace host {

void MeshFilter::Describe(Fields& fields) {
    fields("mesh", mesh);
}

} // namespace host
