#pragma once

// The window's own texts, in UTF-8. The list entries come from the pattern table.
namespace texts {

// The window's caption and the application's title.
inline constexpr char Title[] = "Quembels magisches Quadrat";
inline constexpr char Heading[] = "Magisches Quadrat der Ordnung 4\r\naus Quembels \"Melancholia\"";
inline constexpr char Symmetries[] = "Symmetrieoperationen";
inline constexpr char MagicSumIn[] = "Die magische Summe von 34 tritt auf, in ...";

} // namespace texts
