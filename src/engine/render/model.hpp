#pragma once

#include "engine/render/mesh_builder.hpp"
#include "engine/scene/element.hpp"

namespace engine {

/// Adds one element of a model, a shape or a group, as docs/data.md describes them. Throws `DataError`.
void add_model_element(MeshBuilder& builder, const Element& element, const Mat4& placement = Mat4{1},
                       Finish finish = {});
/// The mesh of an element's children; made once for each element.
Asset<Mesh> mesh_of_children(const Element& element);

}  // namespace engine
