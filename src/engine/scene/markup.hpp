#pragma once

#include <string_view>

#include "engine/scene/element.hpp"
#include "engine/scene/resources.hpp"

// The XML dialect that scenes, models, tracks, pictures and sounds share; docs/data.md describes it for authors.
namespace engine::markup {

/// The expanded root element of a resource, or nothing when it is missing. Throws `DataError`.
Asset<Element> load(std::string_view path, std::string_view extension = ".xml");
/// As `load`, for markup that is not a resource. It may use the resources' templates and styles.
Element from_text(std::string_view xml);
/// Plain XML again.
std::string to_xml(const Element& element);

}  // namespace engine::markup
