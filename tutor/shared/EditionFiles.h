#pragma once
// The build constants that choose which writable files the build uses: the second edition
// puts them in DataDirectory under their second-edition names. They are tested in this order,
// so the second decides when both are true.

namespace tolmera {

inline constexpr bool FirstEditionFiles = false;
inline constexpr bool SecondEditionFiles = true;

} // namespace tolmera
