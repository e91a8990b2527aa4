#pragma once

namespace variant {

// How an authoring tool picks the children a field lists.
enum class FilterType { None = 0, Tag = 1, Name = 2, ContainName = 3 };

}  // namespace variant
