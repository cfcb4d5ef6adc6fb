// How a player plays a round of each level, from the hint and the screen alone. The name of a
// picture stands for what anyone would see in it.

#include "support/Player.h"
#include "support/Reasoning.h"

#include <map>
#include <ranges>
#include <set>

namespace plovix {
namespace {

using namespace reasoning;

/// The last number in a picture's name: which one of its family it is.
int KindOf(const Item& item) {
    // "game_12_cube_3.png" is kind 3. The name must have a digit in it, or there is no last number
    // to take.
    return NumbersIn(item.picture).back();
}

/// The kind, counted from 1, that a text names.
int NamedKind(const std::string& text, const Names& names) {
    // The order of `names` decides, not the order in the text: "pink" in {"red", "blue", "pink"}
    // is 3. If none of them occurs the result is one more than their count, which WatchCircles
    // makes use of.
    return 1 + static_cast<int>(
                   std::ranges::find_if(names, [&](auto& name) { return Contains(text, name); }) -
                   names.begin());
}

std::string ColourOf(const Item& item) {
    const auto [red, green, blue] = item.color;
    if (red == green && green == blue) {
        return "gray";
    }
    // Purple is tested before red, because it has red in it too. After that any red at all makes
    // it red, and any green makes it green.
    return red == blue && red > 0 ? "purple" : red > 0 ? "red" : green > 0 ? "green" : "blue";
}

Player::Test Reading(std::string text) {
    return [text = std::move(text)](const Item& label) { return label.text == text; };
}

Player::Test Like(const Item& model) {
    // Goes by place and not by picture, so a card still matches after it has gone dark. It holds a
    // copy of the model, which may be gone when the test is run. For things that move, both must
    // come from the same moment.
    return [model](const Item& item) { return (item.Center() - model.Center()).length() < 1; };
}

Player::Test OfKind(int kind) {
    return [kind](const Item& item) { return KindOf(item) == kind; };
}

void Type(Player& p, int number) {
    for (const char digit : std::to_string(number)) {
        // Zero sits on key 11, and the other digits on the key of their own number: 105 taps keys
        // 1, 11 and 5. Key 12 confirms.
        p.Tap(p.Find("game_7_btn_" + (digit == '0' ? "11" : std::string{digit}) + ".png"));
    }
}

void TypeAndConfirm(Player& p, int right) {
    Type(p, p.Number(right));
    p.Tap(p.Find("game_7_btn_12.png"));
}

/// Sets the counter along the bottom edge, and confirms.
void Dial(Player& p, int right) {
    const auto shown = [&] {
        // Reads the label whose middle lies in a box around the counter. Without one there
        // std::stoi throws, so the loop below asks IsPlaying first.
        return std::stoi(p.TextOn({.box = Rect::around(p.At({200, 50}), {20, 20})}));
    };
    for (const int wanted = p.Number(right); p.IsPlaying() && shown() != wanted;) {
        // The left button counts up and the right one down, one tap for each step: from 5 to 7
        // takes two taps at 100. The short wait lets the game run on before the counter is read
        // again.
        p.game.Tap(p.At({shown() < wanted ? 100.0F : 300.0F, 55}));
        p.Wait(0.15F);
    }
    p.game.Tap(p.At({700, 55}));
}

/// Answers each time the pictures of a question come up, until the round is over.
void ForEachQuestion(Player& p, std::string_view picture, const std::function<void()>& answer) {
    while (true) {
        p.WaitUntil([&] { return p.Sees(picture) || !p.IsPlaying(); });
        p.Wait(0.5F);
        // The wait above also ends when the round does, and the round may end in the half second
        // after it, so this has to be asked again before answering.
        if (!p.IsPlaying()) {
            return;
        }
        // If the pictures are still up after the next half second, the answer is given again from
        // what is shown then.
        answer();
    }
}

/// `solve` gets the question, its four answers, and whatever else is written.
void PlayQuiz(Player& p, const std::function<std::string(const Names&)>& solve) {
    ForEachQuestion(p, "game_17_btn", [&] {
        // The solver's string must match the text on a button exactly. If none does, Choose
        // throws.
        const std::string right = solve(p.Texts());
        p.Tap(p.Choose(p.See("game_17_btn"),
                       [&](auto& button) { return p.TextOn(button) == right; }));
    });
}

/// Every picture that lights up, in turn, until `done`.
Items WatchLights(Player& p, const Player::Test& isLit, const std::function<bool()>& done) {
    Items order;
    bool wasLit = false;
    p.WaitUntil([&] {
        const Items seen = p.See();
        const auto lit = std::ranges::find_if(seen, isLit);
        // A picture that stays lit over many frames is taken once, and one that lights up again
        // after a dark frame is taken again. A light that jumps from one place straight to another
        // counts as new as well. `wasLit` implies that `order` has an entry, so back() has
        // something to return.
        if (lit != seen.end() && (!wasLit || !Like(order.back())(*lit))) {
            order.push_back(*lit);
        }
        wasLit = lit != seen.end();
        return done();
    });
    return order;
}

void Repeat(Player& p, const Items& order, std::string_view pictures) {
    for (const Item& next : order) {
        if (p.IsPlaying()) {
            // The pictures are looked up anew for each tap and matched by place, since what was
            // remembered is how they looked when lit.
            p.Tap(p.Choose(p.See(pictures), Like(next)));
        }
    }
}

/// Taps the mover that the hint asks for. `step` measures how far one got from frame to frame.
void PickBySpeed(Player& p, std::string_view picture, float (*step)(const Item&, const Item&)) {
    p.Wait(2);
    Items movers = p.See(picture);
    std::vector<float> speeds(movers.size());
    for (int frame = 0; frame < 5; ++frame) {
        p.game.Frames(1);
        const Items before = std::exchange(movers, p.See(picture));
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // Pairs movers by their index, so See has to list the same ones in the same order
            // throughout. Taking the largest step of five keeps a frame in which one hardly moved
            // from making it look slow, and the absolute value leaves direction out.
            speeds[i] = std::max(speeds[i], std::abs(step(before[i], movers[i])));
        }
    }
    const auto [slowest, fastest] = std::ranges::minmax_element(speeds);
    const auto asked = (Contains(p.hint, "fastest") ? fastest : slowest) - speeds.begin();
    // `movers` is from the latest frame, so the tap goes to where the chosen one is now.
    p.Tap(p.Choose(movers, Like(movers[asked])));
}

void StopRocketOn(Player& p, int value) {
    // Of two bars the upper counts, so aim a little low.
    const float aim =
        p.Find("game_8_cube_" + std::to_string(value - 4) + ".png").Center().y - p.At({0, 27}).y;
    p.WaitUntil([&] {
        // IsPlaying comes first because Find throws once the rocket is covered. The rocket may be
        // up to 12 grid units off on either side, which leaves it some frames to be caught in.
        return !p.IsPlaying() ||
               std::abs(p.Find("game_8_rocket").Center().y - aim) < p.At({0, 12}).y;
    });
    if (p.IsPlaying()) {
        p.game.Tap(p.At({100, 512}));
        p.Wait(0.3F);
    }
}

void FindCharacter(Player& p) {
    // The first number in the hint is the text to look for, and the label must read just that.
    p.Tap(p.Choose(p.Labels(), Reading(std::to_string(NumbersIn(p.hint).at(0)))));
}

void TapInOrder(Player& p) {
    const std::vector<int> told = NumbersIn(p.hint);
    // {20, 1} counts down by one, and {1, 9, 2} goes 1, 3, 5, 7, 9. The loop ends at the last
    // number plus a step, here 11, so the last number must be reachable in whole steps.
    const int step = (told.size() == 3 ? told[2] : 1) * (told[0] < told[1] ? 1 : -1);
    for (int next = told[0]; next != told[1] + step && p.IsPlaying(); next += step) {
        p.Tap(p.Choose(p.Labels(), Reading(std::to_string(next))));
    }
}

void JudgeStatements(Player& p) {
    ForEachQuestion(p, "shp", [&] {
        const Item shape = p.Find("shp");
        const Names shapes{"square", "circle", "pentagon", "star"};
        const bool holds =
            IsTrue(p.TextWith("It's"), ColourOf(shape) + ' ' + shapes[KindOf(shape) - 1]);
        p.Tap(p.Choose(p.See("game_4_btn"),
                       [&](auto& button) { return Contains(button.picture, "true") == holds; }));
    });
}

void FollowColourWords(Player& p) {
    ForEachQuestion(p, "game_5_cube", [&] {
        std::string order = p.Texts().at(0);
        std::ranges::transform(order, order.begin(), ::tolower);
        p.Tap(p.Choose(p.See("game_5_cube"), [&](auto& button) {
            // With "don't" in the text the test turns round: for "don't touch red" a red cube
            // fails and a blue one passes.
            return Contains(order, ColourOf(button)) != Contains(order, "don't");
        }));
    });
}

void RepeatCards(Player& p) {
    const auto isLit = [](const Item& card) { return card.picture == "game_6_cube_2.png"; };
    // The timer coming into sight marks the end of the show, and the cards are then tapped in the
    // order in which they lit up.
    Repeat(p, WatchLights(p, isLit, [&] { return p.Sees("timer"); }), "game_6_cube");
}

void EstimateFill(Player& p) {
    p.Wait(0.5F);
    const auto fill = static_cast<int>(p.Find("game_7_sea_full").fill.value_or(0));
    // Rounds to the nearest ten, 47 to 50 and 44 to 40. A blunder skips the rounding because
    // TypeAndConfirm adds 11 to it: 44 gives 55, whereas 40 + 11 would be 51 and closer to the
    // truth.
    TypeAndConfirm(p, p.IsBlundering() ? fill : (fill + 5) / 10 * 10);
}

void ScoreHigh(Player& p) {
    while (p.IsPlaying()) {
        StopRocketOn(p, p.IsBlundering() ? 8 : 10);
    }
}

void CountAppearances(Player& p) {
    const auto isBall = [](const Item& item) { return item.picture.starts_with("game_9_sphere"); };
    // The balls are gathered until the keypad shows. The ball that is to be seen half a second
    // later is the one asked about, and it is counted in the stream by its picture.
    const Items stream = WatchLights(p, isBall, [&] { return p.Sees("game_7_btn"); });
    p.Wait(0.5F);
    TypeAndConfirm(p, static_cast<int>(std::ranges::count(stream, p.Find("game_9_sphere").picture,
                                                          &Item::picture)));
}

void RecallFirstPicture(Player& p) {
    const Item first = p.Find("game_9_sphere");
    if (!p.IsBlundering()) {
        // The picture has to go before it can come back. Without the first wait the second would
        // end at once, on its first showing.
        p.WaitUntil([&] { return !p.Sees(first.picture); });
        p.WaitUntil([&] { return p.Sees(first.picture); });
    }
    // The tap goes to the place where the picture stood at first.
    p.Tap(first);
}

void FollowPhone(Player& p) {
    // One can see which phone passes in front of which, and that never changes.
    const Items phones = p.See("game_12_mobile");
    // This is an index in drawing order and not a place. As that order stays the same, the index
    // still finds the phone after it has moved. The prefix matches lit and unlit phones alike.
    const auto lit =
        std::ranges::find(phones, "game_12_mobile_on.png", &Item::picture) - phones.begin();
    p.WaitUntil([&] { return p.Reads("Go.."); });
    p.Wait(0.5F);
    p.Tap(p.Choose(p.See("game_12_mobile"), Like(p.See("game_12_mobile").at(lit))));
}

void LightLamps(Player& p) {
    // Ends when no such lamp is to be seen, which is also so once something covers the board.
    while (p.Sees("bulb_2")) {
        p.game.Tap(p.Find("bulb_2").Center());
        p.Wait(0.1F);
    }
}

void SwipeBars(Player& p) {
    ForEachQuestion(p, "game_16_cube", [&] {
        const Item bar = p.See("game_16_cube").front();
        const std::string colour = Names{"red", "yellow", "blue", "green"}[KindOf(bar) - 1];
        // A colour named before the word "left" belongs to the left, and one named after it to the
        // right. So in "red left, blue right" red comes before "left" and blue does not.
        const bool left = (p.hint.find(colour) < p.hint.find("left")) != p.IsBlundering();
        p.Drag(bar.Center(), bar.Center() + Point{left ? -60.0F : 60.0F, 0});
    });
}

void DoSums(Player& p) {
    PlayQuiz(p, [](const Names& texts) { return std::to_string(Evaluate(texts[0])); });
}

void FindFaces(Player& p) {
    p.Wait(2.8F);
    for (int found = 0; found < 4 && p.IsPlaying(); ++found) {
        // Looks at the faces again before each tap, so that one changed by the last tap is judged
        // by its new picture.
        p.Tap(p.Choose(p.See("game_20_face"), OfKind(NamedKind(p.hint, {"happy", "sad"}))));
    }
}

void NameWeekdays(Player& p) {
    PlayQuiz(p, [](const Names& texts) { return Weekday(texts[0]); });
}

void StopClock(Player& p) {
    const std::vector<int> target = NumbersIn(p.hint);
    // The two must match the display in full, so the text with the colon may hold just two
    // numbers. A blunder waits for a time whose first number is 2 higher.
    const std::vector stopAt{target[0] + (p.IsBlundering() ? 2 : 0), target[1]};
    p.Wait(1.1F); // Until then the display still shows the last round's time.
    // Asks on each frame, because a time that is passed by may not come again.
    p.WaitUntil([&] { return NumbersIn(p.TextWith(":")) == stopAt; });
    p.Tap(p.Find("game_22_btn_stop"));
}

void CountOneKind(Player& p) {
    const std::string picture =
        Contains(p.hint, "letters")
            ? std::string("level23_text_") + (Contains(p.hint, " u ") ? 'u' : 'v')
            : "game_23_sphere_" + std::to_string(NamedKind(p.hint, {"blue", "green", "pink"}));
    p.Wait(0.5F);
    Dial(p, static_cast<int>(p.See(picture).size()));
}

void PickGear(Player& p) {
    PickBySpeed(p, "game_24_gear", [](const Item& before, const Item& now) {
        // Folds the turn into half a circle either way, so that passing 360 does not look like a
        // leap: from 350 to 10 is 20 degrees and not -340.
        return std::remainder(now.rotation - before.rotation, 360.0F);
    });
}

void CountBounces(Player& p) {
    const std::string cube =
        "game_25_cube_" + std::to_string(NamedKind(p.hint, {"red", "blue", "pink"}));
    const Names walls{" down ", " left ", " right ", " up "};
    const auto distances = [&] {
        const Point at = p.Find(cube).Center();
        // In the order of `walls`: down, left, right, up. The two lists share their index.
        return std::array{at.y, at.x, p.game.size.width - at.x, p.game.size.height - at.y};
    };

    // A bounce is where the cube, at a wall, stops nearing it and starts to leave it.
    const float reach = p.At({0, 90}).y;
    auto before = distances();
    std::array<bool, 4> nearing{};
    int hits = 0;
    p.WaitUntil([&] {
        const auto now = distances();
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            const bool turned =
                std::exchange(nearing[wall], now[wall] < before[wall]) && !nearing[wall];
            // A turn farther than 90 grid units from the wall is not a bounce off it. The hint may
            // name several walls, and hits on any of those add up.
            hits += turned && before[wall] < reach && Contains(p.hint, walls[wall]) ? 1 : 0;
        }
        before = now;
        return p.IsBlundering() || hits >= NumbersIn(p.hint).at(0);
    });
    p.game.Tap(p.At({384, 512}));
}

void PaintSpheres(Player& p) {
    const Player::Test done = OfKind(NamedKind(p.hint, {"green", "blue", "white"}));
    while (p.IsPlaying()) {
        // Picks a sphere that does not have the asked kind yet, or when blundering one that has.
        // Once all of them have it, the board must be covered by the end of the tap's pause, or
        // Choose finds nothing and throws.
        p.Tap(p.Choose(p.See("game_26_sphere"), std::not_fn(done)));
    }
}

void SlideTiles(Player& p) {
    const Items tiles = p.See("game_28_cube_1");
    // Eight tiles and one gap still leave a tile in both outer columns and in the top row, so
    // these bounds come out the same wherever the gap is.
    Rect centres{INFINITY, INFINITY, 0, 0};
    for (const Item& tile : tiles) {
        centres = {std::min(centres.left, tile.Center().x), 0,
                   std::max(centres.right, tile.Center().x),
                   std::max(centres.top, tile.Center().y)};
    }
    const auto placeOf = [&](int cell) {
        const auto [row, column] = std::div(cell, 3);
        // Cell 5 is row 1, column 2: the right column, one step below the top. Half the width is
        // the distance between columns, and it serves for the rows as well.
        return Point{centres.left, centres.top} +
               Point{static_cast<float>(column), static_cast<float>(-row)} * (centres.width() / 2);
    };

    std::array<int, 9> cells{};
    for (int cell = 0; cell < 9; ++cell) {
        for (const Item& tile : tiles) {
            // No tile lies over the gap, so its cell stays 0, which is how the solver knows it.
            cells[cell] += tile.box.contains(placeOf(cell)) ? std::stoi(p.TextOn(tile)) : 0;
        }
    }
    for (const int cell : SolveSlidingPuzzle(cells)) {
        // The cells are worth tapping only in this order, as each one assumes that the moves
        // before it were made. The wait gives a tile time to slide.
        p.game.Tap(placeOf(cell));
        p.Wait(0.5F);
    }
}

void SolveFruits(Player& p) {
    Items items = p.See();
    // Sorted from left to right, so that appending the items below spells each row out in reading
    // order.
    std::ranges::sort(items, {}, [](const Item& item) { return item.Center().x; });
    Names rows(4);
    for (const Item& item : items) {
        // Rows are 200 grid units apart and counted from the top: a height of 800 is row 0 and one
        // of 200 is row 3. What would not round to 0 to 3 is passed over.
        const float row = 4 - item.Center().y / p.At({0, 200}).y;
        if (row > -0.5F && row < 3.5F) {
            rows[std::lround(row)] +=
                item.picture.empty() ? item.text : std::string{"ABC"[KindOf(item) - 1]};
        }
    }
    Dial(p, SolveEquations(rows));
}

void ScoreExactly(Player& p) {
    while (p.IsPlaying()) {
        const int missing = NumbersIn(p.hint).at(0) - NumbersIn(p.TextWith("Total")).at(0);
        // Leaves at least 6 whenever one stop cannot finish it: 11 missing takes 5 and leaves 6,
        // 15 takes 9 and leaves 6, and 25 takes 10 and leaves 15. A smaller remainder might have
        // no bar to match it.
        const int wanted = missing <= 10 ? missing : std::min(10, missing - 6);
        StopRocketOn(p, p.IsBlundering() ? 10 : wanted);
    }
}

void CountKinds(Player& p) {
    std::set<std::string> kinds;
    for (const Item& cube : p.See("game_34_cube")) {
        // Cubes are alike if both picture and text agree, so one picture with a 3 on it and with a
        // 5 on it makes two kinds.
        kinds.insert(cube.picture + p.TextOn(cube));
    }
    p.Wait(0.5F);
    Dial(p, static_cast<int>(kinds.size()));
}

void TapExactly(Player& p) {
    // Number adds 11 for a blunder, so 5 becomes 16 taps. Nothing confirms the count here.
    for (int taps = p.Number(NumbersIn(p.hint).at(0)); taps > 0; --taps) {
        p.Tap(p.Find("game_33_object"));
    }
}

void CompareTriangles(Player& p) {
    const Items triangles = p.See("game_35_obj");
    const auto [smallest, greatest] =
        std::ranges::minmax(triangles, {}, [](const Item& item) { return item.box.width(); });
    p.Wait(0.5F);
    p.Tap(p.Choose(triangles, Like(Contains(p.hint, "greatest") ? greatest : smallest)));
}

void PopBalloon(Player& p) {
    const int asked = NamedKind(p.hint, {"red", "green", "orange", "blue", "pink", "white"});
    const Item needle = p.Find("game_36_object_7");
    // A balloon rises about this far while the needle crosses the window.
    const float aim = needle.Center().y - p.At({0, 180}).y;
    p.WaitUntil([&] {
        return std::ranges::any_of(p.See("game_36_object"), [&](const Item& balloon) {
            // The needle is kind 7 of the same family, so for a blunder it counts as a wrong
            // balloon. It lies well above the aim, though, and the height test keeps it out.
            return (KindOf(balloon) == asked) != p.IsBlundering() &&
                   std::abs(balloon.Center().y - aim) < 10;
        });
    });
    // The tap goes to the needle and not to the balloon, which is why the aim lies below it.
    p.Tap(needle);
}

void SteerCube(Player& p) {
    Point last = p.Find("game_37_cube").Center();
    p.WaitUntil([&] {
        // Must come first, since the cube and the ring cannot be found once the board is covered.
        if (!p.IsPlaying()) {
            return true;
        }
        const Point at = p.Find("game_37_cube").Center();
        const Point drift = at - std::exchange(last, at);
        // Steers for where the cube would be in 40 frames at its present pace, which brakes it in
        // time. Resting 100 units away it leans by 0.2, but nearing the ring at 2.5 units a frame
        // it does not lean at all.
        const Point lean = (p.Find("game_37_ring").Center() - at - drift * 40) * 0.002F;
        // Cuts the lean down to a length of 0.5 and leaves a shorter one as it is: 0.8 is scaled
        // by 0.5 / 0.8, and 0.2 by 1.
        director().setTilt(lean * (0.5F / std::max(lean.length(), 0.5F)));
        return false;
    });
}

void CompareAnswers(Player& p) {
    PlayQuiz(p, [](const Names& texts) {
        // All that is written after the question is taken for an answer, so nothing else may be.
        return Extreme(texts[0], {texts.begin() + 1, texts.end()});
    });
}

void CountInQuotes(Player& p) {
    PlayQuiz(p, [&](const Names& texts) {
        return std::to_string(
            Contains(p.hint, "words")
                ? WordsIn(texts[0])
                : LettersIn(texts[0], Contains(p.hint, "top") ? texts.at(5) : ""));
    });
}

void TellTimes(Player& p) {
    while (true) {
        // IsPlaying is asked first, because at(0) throws when there is no text in sight.
        p.WaitUntil([&] { return !p.IsPlaying() || p.Texts().at(0).starts_with("If"); });
        if (!p.IsPlaying()) {
            return;
        }
        const auto [hours, minutes] = ClockTime(p.Texts().at(0));
        Type(p, hours);
        // Moves on from the hours to the minutes. A blunder gets the hours right and adds 11 to
        // the minutes.
        p.Tap(p.See("game_42_cube").at(1));
        TypeAndConfirm(p, minutes);
    }
}

/// Taps the picture below that is of the same kind as the one on top.
void MatchTop(Player& p, std::string_view pictures) {
    ForEachQuestion(p, pictures, [&] {
        Items below = p.See(pictures);
        std::ranges::sort(below, {}, [](const Item& item) { return item.Center().y; });
        // The highest picture is last after sorting. It is taken off the list, or it would match
        // itself and might be tapped.
        const int kind = KindOf(below.back());
        below.pop_back();
        p.Tap(p.Choose(below, OfKind(kind)));
    });
}

void MatchPictures(Player& p) {
    MatchTop(p, "game_43_object");
}

/// A finger on level 34's board that slides, one move a frame. It may be on the middle of a green
/// tile that no red one covers, and elsewhere it keeps a fingertip off every red tile.
class Finger {
public:
    Finger(Player& p, Items greens, Items reds)
        : p(p), greens(std::move(greens)), reds(std::move(reds)),
          tip(std::max(p.At({6, 6}).x, p.At({6, 6}).y)) {}

    Point Where() const { return at; }
    void Down(Point place) {
        p.game.Touch(TouchPhase::Began, place);
        // Moving to the same place gives the game a frame with the finger there, and sets `at`,
        // from which the slides start.
        Move(place);
    }
    void Up() { p.game.Touch(TouchPhase::Ended, at); }

    /// Straight there if that is safe all the way, and otherwise round the red tiles.
    void SlideTo(Point to) {
        const std::vector<Point> line = Line(at, to);
        if (std::ranges::all_of(line, [&](Point place) { return IsSafe(place); })) {
            std::ranges::for_each(line, [&](Point place) { Move(place); });
            return;
        }
        for (const Point place : Around(to)) {
            // Neighbouring squares lie at most about 1.4 tips apart, less than a stride of 2, so a
            // step between them takes one move and lands on a place that was tested.
            SlideStraightTo(place);
        }
    }

    /// Straight there, whatever lies on the way.
    void SlideStraightTo(Point to) {
        std::ranges::for_each(Line(at, to), [&](Point place) { Move(place); });
    }

private:
    /// The places a finger passes on its way, a frame apart.
    std::vector<Point> Line(Point from, Point to) const {
        // At least one move even if the finger is there already, so that a frame passes while it
        // stays on a tile. A way of 30 at a stride of 12 takes 3 moves of 10.
        const int moves = std::max(1, static_cast<int>(std::ceil((to - from).length() / stride())));
        std::vector<Point> line;
        for (int move = 1; move <= moves; ++move) {
            line.push_back(from + (to - from) * (static_cast<float>(move) / moves));
        }
        return line;
    }

    bool IsSafe(Point place) const {
        const auto on = [&](const Item& tile) { return tile.box.contains(place); };
        const auto onMiddle = [&](const Item& tile) {
            // The middle is half the tile's size each way: on a tile 40 wide it reaches 10 to
            // either side.
            return Rect::around(tile.Center(), {tile.box.width() / 2, tile.box.height() / 2})
                .contains(place);
        };
        const Rect fingertip = Rect::around(place, {2 * tip, 2 * tip});
        const auto touches = [&](const Item& tile) { return tile.box.intersects(fingertip); };
        return std::ranges::none_of(reds, on) &&
               (std::ranges::any_of(greens, onMiddle) || std::ranges::none_of(reds, touches));
    }

    /// The shortest way over safe places, as the centres of squares half a fingertip wide.
    std::vector<Point> Around(Point to) const {
        const float side = tip;
        const int columns = static_cast<int>(std::ceil(p.game.size.width / side));
        const int rows = static_cast<int>(std::ceil(p.game.size.height / side));
        const auto squareOf = [&](Point place) {
            // Squares are numbered row by row. Clamping keeps a place right on the window's edge
            // in the last row or column instead of one beyond it.
            return std::clamp(static_cast<int>(place.y / side), 0, rows - 1) * columns +
                   std::clamp(static_cast<int>(place.x / side), 0, columns - 1);
        };
        const auto middleOf = [&](int square) {
            return Point{(static_cast<float>(square % columns) + 0.5F) * side,
                         (static_cast<float>(square / columns) + 0.5F) * side};
        };
        const int goal = squareOf(to);
        std::vector<int> cameFrom(static_cast<std::size_t>(columns * rows), -1);
        std::vector<int> reached{squareOf(at)};
        // The start comes from itself, which marks it as reached and tells the walk back where to
        // end. -1 stands for a square not reached yet.
        cameFrom[reached[0]] = reached[0];
        // A breadth-first search: squares are handled in the order they were reached, so the first
        // way to the goal has the fewest steps. A diagonal step counts as one.
        for (std::size_t next = 0; next < reached.size() && cameFrom[goal] < 0; ++next) {
            const int square = reached[next];
            const auto [row, column] = std::div(square, columns);
            for (int down = -1; down <= 1; ++down) {
                for (int across = -1; across <= 1; ++across) {
                    const int r = row + down;
                    const int c = column + across;
                    const int neighbour = r * columns + c;
                    // The bounds come before the lookup, which would otherwise read outside
                    // `cameFrom`. The goal is let through untested, because the finger goes to
                    // `to` itself and not to the middle of that square.
                    if (r < 0 || r >= rows || c < 0 || c >= columns || cameFrom[neighbour] >= 0 ||
                        (neighbour != goal && !IsSafe(middleOf(neighbour)))) {
                        continue;
                    }
                    cameFrom[neighbour] = square;
                    reached.push_back(neighbour);
                }
            }
        }
        if (cameFrom[goal] < 0) {
            throw Stuck("no safe way between the red tiles");
        }
        std::vector<Point> way{to};
        // Walks back from the square before the goal and leaves out the start. If both ends share
        // a square, the way is just `to`.
        for (int square = cameFrom[goal]; square != cameFrom[square]; square = cameFrom[square]) {
            way.push_back(middleOf(square));
        }
        std::ranges::reverse(way);
        return way;
    }

    /// A brisk stroke: a fingertip's width a frame.
    float stride() const { return 2 * tip; }

    void Move(Point place) {
        at = place;
        p.game.Touch(TouchPhase::Moved, place);
        p.game.Frames(1);
    }

    Player& p;
    // Both lists are taken once, when the finger is made, so they hold for tiles that keep their
    // places.
    const Items greens;
    const Items reds;
    /// Half the side of a fingertip.
    const float tip;
    Point at{};
};

/// A finger rubs a tile a little off its middle, on the side that faces the middle of the screen,
/// as a hand sweeping round the frame does.
Point RubbingPlace(const Item& tile, Point middle) {
    Point place = tile.Center();
    if (tile.rotation == 0) {
        // A quarter of the tile towards the middle: one 40 high at 100 is rubbed at 110 if the
        // middle is at 512. A turned tile is shifted sideways instead.
        place.y += std::copysign(tile.box.height() / 4, middle.y - place.y);
    } else {
        place.x += std::copysign(tile.box.width() / 4, middle.x - place.x);
    }
    return place;
}

void RubTiles(Player& p) {
    constexpr const char* green = "game_27_cube_13";
    p.Wait(0.5F);
    const Point middle = p.game.size.center();
    const auto nearest = [&](const Items& tiles, Point to) {
        return *std::ranges::min_element(tiles, {}, [&](const Item& tile) {
            return (RubbingPlace(tile, middle) - to).length();
        });
    };
    const Items reds = p.See("game_27_cube_6");
    Finger finger(p, p.See(green), reds);
    // Starts at the tile nearest to the top left corner.
    finger.Down(RubbingPlace(nearest(p.See(green), {0, p.game.size.height}), middle));
    if (p.IsBlundering()) {
        // Goes straight across, as SlideTo would lead it round the red tile it is meant to hit.
        finger.SlideStraightTo(reds.at(0).Center());
        finger.Up();
        return;
    }
    const auto bright = [&] {
        Items tiles = p.See(green);
        // A tile that has begun to fade counts as done, so the finger moves on to the next.
        std::erase_if(tiles, [](const Item& tile) { return tile.opacity < 255; });
        return tiles;
    };
    // A tile that the board has not felt yet stays the nearest one, and the finger stays on it.
    int slides = 0;
    for (Items left = bright(); !left.empty() && p.IsPlaying(); left = bright()) {
        // WaitUntil's limit does not reach this loop, so it needs one of its own in case a tile
        // never fades.
        if (++slides > 400) {
            throw Stuck("level 34 will not take a green tile");
        }
        finger.SlideTo(RubbingPlace(nearest(left, finger.Where()), middle));
    }
    finger.Up();
}

void WorkOutAges(Player& p) {
    p.Wait(0.5F);
    PlayQuiz(p, [](const Names& texts) { return std::to_string(Age(texts[0])); });
}

void MatchHalves(Player& p) {
    MatchTop(p, "game_45_");
}

void RepeatArrows(Player& p) {
    const auto isLit = [](const Item& item) {
        // The name is tested first: labels have no picture, and KindOf needs a number in the name.
        return Contains(item.picture, "arrow") && KindOf(item) == 2;
    };
    Repeat(p, WatchLights(p, isLit, [&] { return p.Reads("Go.."); }), "game_47_arrow");
}

void CountBars(Player& p) {
    const auto lowestFoot = [&] { return p.Find("game_16_cube").box.bottom; };
    auto bars = static_cast<int>(p.See("game_16_cube").size());
    // Less than a bar at a time, so a lower foot than before is a new bar. Once the last bar has
    // come up, the column goes no higher.
    for (float foot = lowestFoot(), before = -1; foot != before;) {
        p.Drag(p.At({600, 400}), p.At({600, 440}));
        before = foot;
        foot = lowestFoot();
        bars += foot < before ? 1 : 0;
    }
    Dial(p, bars);
}

void InflateBalloon(Player& p) {
    p.Wait(0.6F);
    const Point balloon = p.Find("game_46_object_1").Center();
    // The finger stays down through the whole wait. It lifts when the balloon's top is within 40
    // of the other picture's foot, or for a blunder only when the balloon is gone.
    p.game.Touch(TouchPhase::Began, balloon);
    p.WaitUntil([&] {
        return p.IsBlundering()
                   ? !p.Sees("game_46_object_1")
                   : p.Find("game_46_object_2").box.bottom - p.Find("game_46_object_1").box.top <
                         40;
    });
    p.game.Touch(TouchPhase::Ended, balloon);
}

void CountStars(Player& p) {
    // A star that is higher than the highest was a moment ago is a new one.
    int stars = 0;
    int quietFrames = 0;
    float highest = 0;
    p.WaitUntil([&] {
        // Zero when no star is in sight, so the next one to appear counts as new.
        const float now = p.Sees("game_50_object") ? p.Find("game_50_object").Center().y : 0;
        if (now > std::exchange(highest, now)) {
            ++stars;
            quietFrames = 0;
        }
        // A new star sets the count back, so it takes 120 frames in a row without one, two seconds
        // at 60 a second, to finish.
        return ++quietFrames > 120;
    });
    Dial(p, stars);
}

void TellHands(Player& p) {
    ForEachQuestion(p, "game_51_r", [&] {
        // The third number in the picture's name tells the hand, and 1 is the left.
        const bool left = NumbersIn(p.Find("game_51_r").picture).at(2) == 1;
        p.Tap(p.Choose(p.See("game_51_btn"),
                       [&](auto& button) { return Contains(button.picture, "left") == left; }));
    });
}

void SpotNewItem(Player& p) {
    // Has to be read before the wait, as the new item is told by its text not being among these.
    const Names learnt = p.Texts();
    p.WaitUntil([&] { return p.Texts().size() > learnt.size(); });
    p.Tap(p.Choose(p.Labels(),
                   [&](auto& label) { return std::ranges::count(learnt, label.text) == 0; }));
}

void WatchCircles(Player& p) {
    Items order;
    p.WaitUntil([&] {
        for (const Item& circle : p.See("game_54_sphere")) {
            // Circles are told apart by place, so one that stays in sight is noted once, in the
            // order of appearance. The wait ends at 18 different places.
            if (std::ranges::none_of(order, Like(circle))) {
                order.push_back(circle);
            }
        }
        return order.size() == 18;
    });
    const int place = NamedKind(p.hint, {"first", "second", "third"});
    // A hint with none of the three words gives place 4, which stands for the last circle.
    // Choosing from the remembered list works even if some are out of sight by now.
    p.Tap(p.Choose(order, Like(place <= 3 ? order[place - 1] : order.back())));
}

void SpotOddFigure(Player& p) {
    // The odd figure is the one whose name ends in the number 4.
    ForEachQuestion(p, "game_55", [&] { p.Tap(p.Choose(p.See("game_55"), OfKind(4))); });
}

void CombineFigures(Player& p) {
    p.Wait(0.5F);
    Items answers = p.See("game_56");
    // Answers have at least three numbers in their names, and the other pictures of this level
    // fewer. The right answer is of kind 1.
    std::erase_if(answers, [](const Item& item) { return NumbersIn(item.picture).size() < 3; });
    p.Tap(p.Choose(answers, OfKind(1)));
}

void CountDots(Player& p) {
    p.Wait(0.5F);
    TypeAndConfirm(p, static_cast<int>(p.See("game_57_dot").size()));
}

void SortVehicles(Player& p) {
    // The buttons may fade out of sight, and then it goes by where it saw them.
    std::map<int, Item> buttons;
    while (true) {
        for (const Item& button : p.See("game_58_btn")) {
            // Keeps the latest place of each button by its kind, and a button that is out of sight
            // keeps its old one.
            buttons[KindOf(button)] = button;
        }
        // The buttons work once the vehicle stands in the middle at its full size.
        std::optional<Item> vehicle;
        p.WaitUntil([&] {
            for (const Item& item : p.See("game_58_")) {
                // Both points lie 139.5 grid units from the middle, so a vehicle that is still too
                // small or off to one side covers one of them at most. The buttons share the
                // prefix and are ruled out in the same way.
                if (item.box.contains(p.At({384 - 139.5F, 512})) &&
                    item.box.contains(p.At({384 + 139.5F, 512}))) {
                    vehicle = item;
                }
            }
            return vehicle || !p.IsPlaying();
        });
        // The wait ended without a vehicle, so the round is over.
        if (!vehicle) {
            return;
        }
        Items remembered;
        std::ranges::copy(std::views::values(buttons), std::back_inserter(remembered));
        // The second number in the vehicle's name is the kind of the button it belongs to.
        p.Tap(p.Choose(remembered, OfKind(NumbersIn(vehicle->picture).at(1))));
    }
}

void FindMissingNumber(Player& p) {
    const std::vector<int> range = NumbersIn(p.hint);
    std::set<int> missing;
    for (int number = range.at(0); number <= range.at(1); ++number) {
        missing.insert(number);
    }
    for (const Item& label : p.Labels()) {
        // White labels are not part of the board's numbers. They count as 0, which changes nothing
        // as long as the range starts above it. The text of any other label must be a number.
        missing.erase(label.color == kWhite ? 0 : std::stoi(label.text));
    }
    if (missing.size() != 1) {
        throw Stuck("not exactly one number is missing");
    }
    p.Wait(0.7F);
    Dial(p, *missing.begin());
}

void PickCube(Player& p) {
    PickBySpeed(p, "game_61_lego", [](const Item& before, const Item& now) {
        return now.Center().x - before.Center().x;
    });
}

// The place in the list is the level less one, so the order must not change. A level that plays
// like another repeats its function, as DoSums does for 13 and 41.
constexpr std::array<void (*)(Player&), 50> kStrategies{
    FindCharacter,  TapInOrder,       JudgeStatements,  FollowColourWords,  RepeatCards,  // 1 to 5
    EstimateFill,   ScoreHigh,        CountAppearances, RecallFirstPicture, FollowPhone,  // 6
    LightLamps,     SwipeBars,        DoSums,           FindFaces,          NameWeekdays, // 11
    TapInOrder,     StopClock,        CountOneKind,     PickGear,           CountBounces, // 16
    PaintSpheres,   SlideTiles,       SolveFruits,      ScoreExactly,       CountKinds,   // 21
    TapExactly,     CompareTriangles, PopBalloon,       SteerCube,          CompareAnswers, // 26
    CountInQuotes,  TellTimes,        MatchPictures,    RubTiles,           WorkOutAges,    // 31
    MatchHalves,    RepeatArrows,     CountBars,        InflateBalloon,     CountStars,     // 36
    DoSums,         TellHands,        SpotNewItem,      WatchCircles,       SpotOddFigure,  // 41
    CombineFigures, CountDots,        SortVehicles,     FindMissingNumber,  PickCube,       // 46
};

} // namespace

void PlayBoard(Player& player) {
    // Needs the level that DismissHint has read. Before that it is 0, and at() throws, as it does
    // for a level past the end of the list.
    kStrategies.at(player.level - 1)(player);
}

} // namespace plovix
