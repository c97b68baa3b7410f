#pragma once

// A to Z as a to z, every other byte as it is: how names are compared
// ignoring case where only the ASCII letters may fold (file patterns, the
// lists' order, the ending ".desktop").
// Hand-written to inline into loops over 100,000 names: g_ascii_tolower is a call a byte, Qt's is private.
constexpr char AsciiKlein(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
