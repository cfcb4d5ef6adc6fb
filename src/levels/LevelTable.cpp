/*
 * Turns a level number into a new scene through a table of factory functions, one for each level
 * class. CreateLevelScene checks the number and calls the entry one place below it, so the order
 * of the class list ties a number to its class.
 */
#include "levels/LevelTable.h"

#include "levels/Level1.h"
#include "levels/Level10.h"
#include "levels/Level11.h"
#include "levels/Level12.h"
#include "levels/Level13.h"
#include "levels/Level14.h"
#include "levels/Level15.h"
#include "levels/Level16.h"
#include "levels/Level17.h"
#include "levels/Level18.h"
#include "levels/Level19.h"
#include "levels/Level2.h"
#include "levels/Level20.h"
#include "levels/Level21.h"
#include "levels/Level22.h"
#include "levels/Level23.h"
#include "levels/Level24.h"
#include "levels/Level25.h"
#include "levels/Level26.h"
#include "levels/Level27.h"
#include "levels/Level28.h"
#include "levels/Level29.h"
#include "levels/Level3.h"
#include "levels/Level30.h"
#include "levels/Level31.h"
#include "levels/Level32.h"
#include "levels/Level33.h"
#include "levels/Level34.h"
#include "levels/Level35.h"
#include "levels/Level36.h"
#include "levels/Level37.h"
#include "levels/Level38.h"
#include "levels/Level39.h"
#include "levels/Level4.h"
#include "levels/Level40.h"
#include "levels/Level41.h"
#include "levels/Level42.h"
#include "levels/Level43.h"
#include "levels/Level44.h"
#include "levels/Level45.h"
#include "levels/Level46.h"
#include "levels/Level47.h"
#include "levels/Level48.h"
#include "levels/Level49.h"
#include "levels/Level5.h"
#include "levels/Level50.h"
#include "levels/Level6.h"
#include "levels/Level7.h"
#include "levels/Level8.h"
#include "levels/Level9.h"

namespace plovix {
namespace {

// The array's length is deduced from the pack. That needs pointers of one type, so the factories
// must share a signature.
template <class... Levels>
constexpr std::array kFactories{&Levels::template createScene<Levels>...};

// Keep this in the order of the numbers, unlike the includes: a misplaced class still compiles,
// but opens under another number.
constexpr auto kLevels =
    kFactories<Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
               Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19,
               Level20, Level21, Level22, Level23, Level24, Level25, Level26, Level27, Level28,
               Level29, Level30, Level31, Level32, Level33, Level34, Level35, Level36, Level37,
               Level38, Level39, Level40, Level41, Level42, Level43, Level44, Level45, Level46,
               Level47, Level48, Level49, Level50>;
// Stops the build if the list and kLevelCount differ in length. It does not check the order.
static_assert(kLevels.size() == kLevelCount);

} // namespace

// The range is tested before the index is used, so 0 never reads kLevels[-1], and 7 calls
// kLevels[6].
std::shared_ptr<Scene> CreateLevelScene(int number) {
    return number >= 1 && number <= kLevelCount ? kLevels[number - 1]() : nullptr;
}

} // namespace plovix
