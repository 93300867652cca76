#pragma once
// The constant headers of the VXLAN views: the dispatcher answers their
// fields with these texts, and the header operations return them.

namespace Hardware::VelkTunnel {

inline constexpr char vniToVsiHeaderText[] = "    VNI      | VSI  \n-------------+------";
inline constexpr char vsiToVniHeaderGen3Text[] = " VSI  |    VNI      \n------+-------------";
// The underline is one character longer than the titles and has its "+"
// after 12 dashes, not under a column bar: it is the system's own.
inline constexpr char vsiToVniHeaderGen4Text[] =
    "  VSI  | VD |    VNI      | Outlif Profile\n------------+------------------------------";
inline constexpr char vtepToFecHeaderText[] =
    "                   VTEP                    |   FEC   |  INLIF | SysInLif | Orientation | "
    "InLifProfile | Learning\n-------------------------------------------+---------+--------+----"
    "------+-------------+--------------+---------";

}  // namespace Hardware::VelkTunnel
