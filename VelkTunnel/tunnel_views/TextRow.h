#pragma once
// The rows of the text-returning views: printf-style cells appended to the
// text being built.

#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

void appendRow(Pindle::String& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace Hardware::VelkTunnel
