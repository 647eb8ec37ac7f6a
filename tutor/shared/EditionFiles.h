#pragma once
// The build constant that puts the writable files in DataDirectory, which start-up makes.
// Their names are the second-edition names (LESST2, RESUMET2, T2SOUND, ...) throughout.

namespace tolmera {

inline constexpr bool SecondEditionFiles = true;

} // namespace tolmera
