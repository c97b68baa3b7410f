#pragma once

// The three looks of a message box; the numbers are the styles the messages
// are known by (48 warning, 64 information).
enum class Symbol { Keins = 0, Warnung = 48, Information = 64 };
