/*
 * Looks at what the game draws and acts on it with touches. See() drops whatever lies outside the
 * window or under a background, and the other lookups narrow its result, so none of them finds
 * what is covered. Waiting steps the game a frame at a time, and an item found before a wait keeps
 * its old place. DismissHint has to come before PlayBoard, since it sets the level and the hint
 * that a strategy goes by.
 */
#include "support/Player.h"

#include <algorithm>

namespace plovix {

// A run of digits makes one number: "from 3 to 45" gives {3, 45}. A text without digits gives an
// empty list, so a caller that indexes it needs to know that digits are there.
std::vector<int> NumbersIn(std::string_view text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char letter : text) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (isDigit && !inNumber) {
            numbers.push_back(0);
        }
        if (isDigit) {
            numbers.back() = 10 * numbers.back() + (letter - '0');
        }
        inNumber = isDigit;
    }
    return numbers;
}

bool Contains(std::string_view text, std::string_view words) {
    return text.find(words) != std::string_view::npos;
}

Items Player::See() const {
    const Rect window =
        Rect::around(game.size.center(), {game.size.width - 1, game.size.height - 1});
    Items seen;
    for (Item& item : game.Look()) {
        // Items later in the list lie on top, so a background over the middle of the window hides
        // all that was collected before it.
        if (item.picture == "default_bg.png" && item.box.contains(window.center())) {
            seen.clear();
        } else if (item.opacity > 1 && item.box.intersects(window)) {
            seen.push_back(std::move(item));
        }
    }
    return seen;
}

Items Player::See(std::string_view picture) const {
    Items seen = See();
    std::erase_if(seen, [&](const Item& item) { return !item.picture.starts_with(picture); });
    return seen;
}

Item Player::Find(std::string_view picture) const {
    const Items seen = See(picture);
    if (seen.empty()) {
        throw Stuck("there is no " + std::string(picture) + " to be seen");
    }
    // Of several matches this takes the last one drawn, which lies on top.
    return seen.back();
}

Items Player::Labels() const {
    Items seen = See();
    std::erase_if(seen, [](const Item& item) { return !item.picture.empty(); });
    return seen;
}

Names Player::Texts() const {
    Names texts;
    for (const Item& label : Labels()) {
        texts.push_back(label.text);
    }
    return texts;
}

bool Player::Reads(std::string_view text) const {
    return std::ranges::count(Texts(), text) > 0;
}

std::string Player::TextWith(std::string_view words) const {
    for (const std::string& text : Texts()) {
        if (Contains(text, words)) {
            return text;
        }
    }
    throw Stuck("nothing reads \"" + std::string(words) + '"');
}

std::string Player::TextOn(const Item& picture) const {
    for (const Item& label : Labels()) {
        if (picture.box.contains(label.Center())) {
            return label.text;
        }
    }
    return "";
}

Point Player::At(Point design) const {
    // Each axis scales on its own: in a window of 384 by 1024 the point (200, 50) becomes (100,
    // 50).
    return {design.x * game.size.width / 768, design.y * game.size.height / 1024};
}

void Player::WaitUntil(const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
        // That is 10800 frames, at 60 a second. The condition is tested before each frame, so one
        // that already holds costs no time.
        if (frames == 180 * 60) {
            throw Stuck("waited in vain in level " + std::to_string(level) + ": " + hint);
        }
        game.Frames(1);
    }
}

void Player::Tap(const Item& item) {
    game.Tap(item.Center());
    Wait(0.15F);
}

void Player::Press(std::string_view picture) {
    WaitUntil([&] { return Sees(picture); });
    Wait(0.3F); // It may have come up halfway through a fade.
    Tap(Find(picture));
}

void Player::Drag(Point from, Point to) {
    game.Touch(TouchPhase::Began, from);
    game.Touch(TouchPhase::Moved, to);
    // The move gets a frame while the finger is still down.
    game.Frames(1);
    game.Touch(TouchPhase::Ended, to);
}

Item Player::Choose(const Items& items, const Test& isRight) const {
    for (const Item& item : items) {
        if (isRight(item) != IsBlundering()) {
            return item;
        }
    }
    throw Stuck("nothing to choose in level " + std::to_string(level) + ": " + hint);
}

void Player::DismissHint() {
    WaitUntil([&] { return SeesHint(); });
    Wait(std::max(0.5F, lingering));
    level = NumbersIn(TextWith("Level - ")).at(0);
    // Labels come in drawing order, and the second one is taken as the hint.
    hint = Texts().at(1);
    game.Tap(Find("btn_continue.png").Center());
    WaitUntil([&] { return IsPlaying(); });
}

void Player::PlayRound(Intent roundIntent) {
    DismissHint();
    Wait(lingering);
    intent = roundIntent;
    try {
        PlayBoard(*this);
    } catch (const std::exception&) {
        // What a board showed at first may have gone by the time that a player who lingered
        // looks at it: the round then runs out, as it would for them.
        if (lingering == 0) {
            throw;
        }
    }
    intent = Intent::Win;
    WaitUntil([&] { return !IsPlaying(); });
}

bool Player::PlayLevel() {
    WaitUntil([&] { return SeesHint() || SeesCompleted(); });
    // A hint that is up again after a round means another round.
    while (SeesHint()) {
        PlayRound();
    }
    return SeesCompleted();
}

void Player::PayTo(std::string_view option) {
    Press("btn_save_me.png");
    Press(option);
    Wait(0.6F);
}

} // namespace plovix
