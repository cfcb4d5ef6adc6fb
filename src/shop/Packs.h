/*
 * Lists the packs on sale; the shop makes a button for each row and uses the row's index in its
 * tag.
 */
#pragma once

#include <array>

namespace plovix {

/// A heap of Plovix for sale.
struct Pack {
    const char* productName;
    // Compared with the id of a completed purchase to find the credit due.
    const char* storeId;
    int credit;
    const char* picture;
};

inline constexpr std::array<Pack, 3> kPacks{{
    {"coin_package", "com.kelto.plovix1.iap.50plovix", 100, "btn_50_points.png"},
    {"coin_package2", "com.kelto.plovix1.iap.100plovix", 300, "btn_100_poins.png"},
    {"coin_package3", "com.kelto.plovix1.iap.500plovix", 1000, "btn_500_points.png"},
}};

} // namespace plovix
