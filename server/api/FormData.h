#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumar::server
{
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The boundary of a "multipart/form-data; boundary=..." content type (quoted or not); empty when the
// type is another or names no usable boundary.
std::string FormBoundary(std::string_view contentType);

// The text sections of a multipart/form-data body, (name, value) in body order; nullopt when the
// body does not follow the boundary's framing, or a section is a file or has no name.
std::optional<FormFields> ParseFormData(std::string_view body, std::string_view boundary);
} // namespace lumar::server
