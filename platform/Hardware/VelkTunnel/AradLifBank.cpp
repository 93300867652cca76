/*
 * Prints a bank as a number; an unwidened uint8_t would print as a character.
 */
#include "Hardware/VelkTunnel/AradLifBank.h"

namespace Hardware::VelkTunnel {

std::ostream& operator<<(std::ostream& os, AradLifBank bank) {
   return os << unsigned{bank.value};
}

}  // namespace Hardware::VelkTunnel
