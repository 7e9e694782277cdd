/*
 * Draws simple pictures pixel by pixel, saves them as PNG files and builds a scene whose sprites
 * refer to them by name. WriteAssets has to fill the app's asset folder before those sprites are
 * loaded; Build then makes the world and the HUD over it. A seat number from 0 to 3 picks the same
 * colour, name and corner throughout, going round from the bottom left to bottom right, top right
 * and top left. Nothing depends on chance or the clock, so the same scene is built each time.
 */
#pragma once

// A match screen as the renderer sees it: camera, background, board art, 16 tokens and a HUD canvas with
// every widget kind. Its pictures are drawn in code and written as PNGs, so the scene goes through the
// asset library like the game's art does. Shared by the render tests and the render benchmark.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sample {

using engine::Color;
using engine::Vec2;

struct Rgba {
    uint8_t r, g, b, a;
};

inline constexpr Rgba kSeatColours[4] = {
    {40, 110, 230, 255}, {245, 200, 30, 255}, {40, 170, 70, 255}, {220, 50, 50, 255}};
// These are also the file names of the token pictures, so WriteAssets and BuildWorld both take
// them from here.
inline constexpr const char* kSeatNames[4] = {"BLUE", "YELLOW", "GREEN", "RED"};

// Calls `pixel` once for each pixel, with x from the left and y from the top down, and makes
// missing folders first.
inline void WritePng(const std::string& file, int w, int h, const std::function<Rgba(int, int)>& pixel) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = pixel(x, y);
            // Rows are `pitch` bytes apart, which can be more than w * 4. The RGBA32 format puts
            // the bytes in the order r, g, b, a on any machine.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    // Test programs run side by side and write the same pictures: each appears whole, by rename.
    const std::string partial = file + "." + std::to_string(getpid()) + ".part";
    // The process id in the name keeps two programs from writing into the same unfinished file.
    IMG_SavePNG(s, partial.c_str());
    SDL_FreeSurface(s);
    std::filesystem::rename(partial, file);
}

// Coverage of a disc of radius r centred in a square of side 2r, for soft edges.
inline float Disc(int x, int y, float r) {
    // Adding 0.5 measures from the pixel's centre. Coverage falls from 1 to 0 across one pixel at
    // the edge: with r = 48, a distance of 47.5 gives 1, 48 gives 0.5 and 48.5 gives 0.
    return std::clamp(r - std::hypot(x + 0.5f - r, y + 0.5f - r) + 0.5f, 0.0f, 1.0f);
}

// The board is 15 × 15 cells of 64 pixels, 960 in all. The tests run in order of precedence: yards
// and centre are decided before the grid lines and so have none across them, while the coloured
// lanes come after and are divided by them.
inline Rgba BoardPixel(int x, int y) {
    constexpr int kCell = 64;
    // Picture rows run downwards but cells count upwards: y = 0 lies in row 14 and y = 959 in row
    // 0.
    const int cx = x / kCell, cy = 14 - y / kCell;  // cells from the bottom left
    const bool line = x % kCell == 0 || y % kCell == 0;
    // Gives the seat that owns a corner of 6 × 6 cells, or -1 for the cross between the corners.
    auto yard = [](int cx, int cy) -> int {
        if (cx < 6 && cy < 6) return 0;
        if (cx < 6 && cy > 8) return 3;
        if (cx > 8 && cy > 8) return 2;
        if (cx > 8 && cy < 6) return 1;
        return -1;
    };
    if (int q = yard(cx, cy); q >= 0) {
        // Maps both yard ranges, 0 to 5 and 9 to 14, onto 0 to 5: column 10 becomes 1, column 4
        // stays 4. Cells 1 to 4 each way form the white middle, leaving a coloured border one cell
        // wide.
        const int lx = cx % 9 % 6, ly = cy % 9 % 6;
        const bool inner = lx >= 1 && lx <= 4 && ly >= 1 && ly <= 4;
        const Rgba c = kSeatColours[q];
        return inner ? Rgba{250, 250, 250, 255} : c;
    }
    if (cx >= 6 && cx <= 8 && cy >= 6 && cy <= 8) {  // home triangles
        // Offsets from the board's centre, with dy turned so that up is positive. The larger
        // offset picks the triangle: dx = 10 and dy = -40 fall in the bottom one, which is seat
        // 0's.
        const float dx = x - 7.5f * kCell, dy = (960 - y) - 7.5f * kCell;
        if (std::abs(dy) >= std::abs(dx)) return kSeatColours[dy < 0 ? 0 : 2];
        return kSeatColours[dx < 0 ? 3 : 1];
    }
    if (line) return {60, 60, 60, 255};
    // Each seat has a lane of five cells leading to the centre from its side: bottom, right, top
    // and left for seats 0 to 3. The outermost cell of each lane stays plain.
    if (cx == 7 && cy >= 1 && cy <= 5) return kSeatColours[0];
    if (cy == 7 && cx >= 9 && cx <= 13) return kSeatColours[1];
    if (cx == 7 && cy >= 9 && cy <= 13) return kSeatColours[2];
    if (cy == 7 && cx >= 1 && cx <= 5) return kSeatColours[3];
    return {250, 250, 250, 255};
}

// The pictures of the scene, under dir/sprites like the build's asset folder.
inline void WriteAssets(const std::string& dir) {
    const std::string sprites = dir + "/sprites/";
    // Sprites use these paths without the extension and relative to the sprites folder, as in
    // "Board/default", so a renamed file must be renamed in the scene code as well.
    WritePng(sprites + "Board/default.png", 960, 960, BoardPixel);
    // A vertical gradient that stays within a byte: over rows 0 to 127 red goes from 20 to 51 and
    // blue from 80 to 207.
    WritePng(sprites + "Background/main.png", 64, 128, [](int, int y) {
        return Rgba{static_cast<uint8_t>(20 + y / 4), 30, static_cast<uint8_t>(80 + y), 255};
    });
    for (int q = 0; q < 4; ++q)
        WritePng(sprites + "Tokens/Default/" + kSeatNames[q] + ".png", 96, 96, [q](int x, int y) {
            // Both discs are centred on (48, 48): shifting the inner one by 10 makes up for its
            // smaller radius. The seat's colour fills the inner disc and a white rim of 10 pixels
            // surrounds it.
            const float outer = Disc(x, y, 48), ring = Disc(x - 10, y - 10, 38);
            const Rgba c = kSeatColours[q];
            // Blends by the inner disc's coverage, so the border between colour and rim is soft;
            // the alpha from the outer disc does the same for the token's edge.
            const auto mix = [&](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>(a * ring + b * (1 - ring));
            };
            return Rgba{mix(c.r, 255), mix(c.g, 255), mix(c.b, 255), static_cast<uint8_t>(outer * 255)};
        });
    for (int face = 1; face <= 6; ++face)
        WritePng(sprites + "Dices/WhiteDice/" + std::to_string(face) + ".png", 80, 80, [face](int x, int y) {
            // Three pip cells of 20 pixels with a margin of 10 on both sides make up the 80.
            // Division rounds towards zero, so x = 5 would also land in cell 0; that is why x >=
            // 10 is tested as well.
            const int px = (x - 10) / 20, py = (y - 10) / 20;  // 3 × 3 pip grid
            // Odd faces get the centre pip, faces from 2 up one pair of opposite corners, faces
            // from 4 up the other pair, and 6 the two in the middle row. Face 5 is thus 1 + 2 + 2
            // pips.
            const bool pip = x >= 10 && y >= 10 && px < 3 && py < 3 &&
                             Disc((x - 10) % 20, (y - 10) % 20, 8) > 0.5f &&
                             ((face % 2 && px == 1 && py == 1) || (face > 1 && px == py && px != 1) ||
                              (face > 3 && px + py == 2 && px != 1) || (face == 6 && px != 1 && py == 1));
            return pip ? Rgba{20, 20, 20, 255} : Rgba{255, 255, 255, 255};
        });
    WritePng(sprites + "user_icon/user.png", 128, 128, [](int x, int y) {
        // The head is a disc around (64, 40). The shoulders are a larger one around (64, 120),
        // counted only below row 80, so that they start with a flat edge clear of the head.
        const float head = Disc(x - 40, y - 16, 24), body = y > 80 ? Disc(x - 14, y - 70, 50) : 0;
        const float a = std::max(head, body);
        return Rgba{static_cast<uint8_t>(230 * a + 90 * (1 - a)),
                    static_cast<uint8_t>(230 * a + 100 * (1 - a)),
                    static_cast<uint8_t>(240 * a + 120 * (1 - a)), 255};
    });
}

// Anchors run from (0, 0) at the parent's bottom left to (1, 1) at its top right, and `position`
// is the offset from there. Something anchored at the top or right therefore needs negative
// offsets to move inwards.
inline engine::RectTransform& AddRect(engine::Node& parent, const std::string& name, Vec2 anchor,
                                      Vec2 position, Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetAnchor(anchor).SetSize(size).SetAnchoredPosition(position);
    return rect;
}

// Returns the image and not its node, so callers can set fill or corners directly and reach the
// node through GetNode() to add children.
inline engine::Image& AddImage(engine::Node& parent, const std::string& name, Vec2 anchor, Vec2 position,
                               Vec2 size, Color color, engine::SpriteRef sprite = {}) {
    auto& image = AddRect(parent, name, anchor, position, size).GetNode().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

inline engine::Text& AddText(engine::Node& parent, const std::string& name, Vec2 anchor, Vec2 position,
                             Vec2 size, const std::string& value, float fontSize,
                             Color color = Color::White()) {
    auto& text = AddRect(parent, name, anchor, position, size).GetNode().AddComponent<engine::Text>();
    text.SetText(value);
    text.fontSize = fontSize;
    text.SetColor(color);
    return text;
}

inline void BuildWorld(engine::Application& app) {
    engine::Node& world = app.GetScene().CreateRoot("World");
    engine::Node& cameraNode = world.CreateChild("Main Camera");
    cameraNode.AddComponent<engine::Camera>().orthographicSize = 8;

    auto& background = world.CreateChild("Background").AddComponent<engine::SpriteRenderer>();
    background.sprite = "Background/main";
    background.size = {10, 18};
    // The board keeps the default sorting order; the background at -10 and the tokens at 10 are
    // meant to lie behind and in front of it.
    background.sortingOrder = -10;
    auto& board = world.CreateChild("Board").AddComponent<engine::SpriteRenderer>();
    board.sprite = "Board/default";
    board.size = {7, 7};  // 15 cells of 7/15 units
    for (int seat = 0; seat < 4; ++seat) {
        engine::Node& group = world.CreateChild(std::string("Seat") + std::to_string(seat));
        // A yard's middle is 4.5 cells from the board's centre, and 4.5 × 7/15 = 2.1 units.
        const Vec2 yard{seat == 0 || seat == 3 ? -2.1f : 2.1f, seat < 2 ? -2.1f : 2.1f};
        for (int t = 0; t < 4; ++t) {
            engine::Node& token = group.CreateChild(std::to_string(t));
            // t % 2 picks the column and t / 2 the row, so tokens 0 to 3 sit lower left, lower
            // right, upper left and upper right. The offset of 0.47 is about one cell.
            token.SetLocalPosition(yard + Vec2{t % 2 ? 0.47f : -0.47f, t / 2 ? 0.47f : -0.47f});
            auto& sprite = token.CreateChild("Token").AddComponent<engine::SpriteRenderer>();
            sprite.sprite = std::string("Tokens/Default/") + kSeatNames[seat];
            sprite.size = {0.6f, 0.6f};
            sprite.sortingOrder = 10;
        }
    }
}

inline void BuildSeatPanel(engine::Node& hud, int seat) {
    // Puts each panel in the screen corner that matches the seat's yard on the board.
    const bool left = seat == 0 || seat == 3, bottom = seat < 2;
    const Vec2 anchor{left ? 0.0f : 1.0f, bottom ? 0.0f : 1.0f};
    const Vec2 position{left ? 16.0f : -16.0f, bottom ? 214.0f : -116.0f};
    const Rgba c = kSeatColours[seat];
    // Packs the three channels into one number, red highest: 40, 110, 230 becomes 0x286ee6. The
    // alpha is not carried over.
    const Color seatColour = Color::FromHex((c.r << 16) | (c.g << 8) | c.b);
    auto& panel = AddImage(hud, std::string("Seat") + std::to_string(seat), anchor, position, {330, 130},
                           Color::FromHex(0x0b1530, 0.85f));
    panel.cornerRadius = 24;
    engine::Node& p = panel.GetNode();
    auto& photoBg = AddImage(p, "PhotoBG", {0, 0.5f}, {10, 0}, {110, 110}, seatColour);
    engine::Node& photo = photoBg.GetNode().CreateChild("Photo");
    photo.AddComponent<engine::RectTransform>().Stretch(6, 6, 6, 6);
    photo.AddComponent<engine::Image>().SetSprite("user_icon/user");
    auto& timer =
        AddImage(photoBg.GetNode(), "Timer", {0.5f, 0.5f}, {}, {110, 110}, seatColour.WithAlpha(0.55f));
    timer.fillMethod = engine::FillMethod::Radial360;
    // Gives fills of 0.35, 0.5, 0.65 and 0.8, while the next line alternates the direction, so
    // that both ways round and several angles are drawn.
    timer.SetFillAmount(0.35f + 0.15f * seat);
    timer.fillClockwise = seat % 2 == 0;
    AddText(p, "UserName", {0, 1}, {130, -14}, {190, 40}, seat == 0 ? "You" : "CPU_" + std::to_string(seat),
            28)
        .alignment = engine::TextAlign::Left;
    AddText(p, "Score", {0, 1}, {130, -54}, {190, 32}, "₹" + std::to_string(120 * (seat + 1)) + ".50", 24,
            Color::FromHex(0xffd24a))
        .alignment = engine::TextAlign::Left;
    auto& bar = AddImage(p, "Bar", {0, 0}, {130, 14}, {140, 14}, seatColour);
    bar.fillMethod = engine::FillMethod::Horizontal;
    // Runs from a quarter for seat 0 to a completely full bar for seat 3.
    bar.SetFillAmount(0.25f * (seat + 1));
    // Seats 0 to 3 show faces 3 to 6, the highest face that WriteAssets draws.
    AddImage(p, "dice", {1, 0.5f}, {-12, 0}, {70, 70}, Color::White(),
             "Dices/WhiteDice/" + std::to_string(seat + 3))
        .preserveAspect = true;
}

inline void BuildHud(engine::Application& app) {
    engine::Node& hud = app.GetScene().CreateRoot("Canvas");
    engine::Canvas::AddTo(hud, 1);
    auto& top = AddImage(hud, "TopBar", {0.5f, 1}, {0, -8}, {700, 96}, Color::FromHex(0x14224a, 0.9f));
    top.cornerRadius = 30;
    AddText(top.GetNode(), "Prize", {0.5f, 0.5f}, {0, 0}, {680, 80}, "Prize pool ₹1,250.00", 40).bold = true;
    for (int seat = 0; seat < 4; ++seat) BuildSeatPanel(hud, seat);

    AddText(hud, "Notice", {0.5f, 0.5f}, {0, 330}, {640, 60},
            "Entry fee ₹10 is taken when the match starts. Winnings reach your wallet after the result.", 22,
            Color::FromHex(0xe0e6f8));
    auto& badge = AddImage(hud, "Badge", {0, 1}, {60, -56}, {56, 56}, Color::FromHex(0xffd24a));
    // The turn gives the scene a rectangle whose sides are not parallel to the screen.
    badge.GetNode().SetLocalRotation(30);
    auto& meter = AddImage(hud, "Meter", {1, 0.5f}, {-20, 0}, {24, 300}, Color::FromHex(0xff7a1a));
    // Together with the seat panels' radial timers and horizontal bars, this brings in the third
    // fill method.
    meter.fillMethod = engine::FillMethod::Vertical;
    meter.SetFillAmount(0.6f);

    // A button and a toggle; below them a results list in a masked scroll view, with its scrollbar.
    auto& play = AddImage(hud, "Play", {0.5f, 0.5f}, {-230, -473}, {200, 70}, Color::FromHex(0x2fb344));
    // Half the button's height of 70, which makes its ends fully round.
    play.cornerRadius = 35;
    play.GetNode().AddComponent<engine::Button>().eventName = "Play";
    AddText(play.GetNode(), "Label", {0.5f, 0.5f}, {}, {200, 70}, "PLAY", 34).bold = true;
    auto& toggleBg = AddImage(hud, "Sound", {0.5f, 0.5f}, {-70, -473}, {60, 60}, Color::White());
    auto& toggle = toggleBg.GetNode().AddComponent<engine::Toggle>();
    auto& check =
        AddImage(toggleBg.GetNode(), "Checkmark", {0.5f, 0.5f}, {}, {40, 40}, Color::FromHex(0x2fb344));
    // Linked before SetIsOn, so that the toggle already knows its mark when it is switched on.
    toggle.checkmark = &check.GetNode();
    toggle.SetIsOn(true, false);

    auto& view =
        AddImage(hud, "Results", {0.5f, 0.5f}, {-170, -575}, {360, 110}, Color::FromHex(0x000000, 0.5f));
    view.GetNode().AddComponent<engine::Mask>();
    auto& scroll = view.GetNode().AddComponent<engine::ScrollRect>();
    // Starts with no height of its own and leaves that to fitContent. Eight rows of 34 with seven
    // gaps of 4 need 300 units, far more than the view's 110, so the mask has rows to cut off.
    auto& content = AddRect(view.GetNode(), "Content", {0, 1}, {}, {360, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.fitContent = true;
    layout.spacing = 4;
    for (int i = 0; i < 8; ++i) {
        auto& row = AddImage(content.GetNode(), "Row" + std::to_string(i), {0, 1}, {}, {360, 34},
                             Color::FromHex(i % 2 ? 0x233a70 : 0x1a2c58));
        AddText(row.GetNode(), "Label", {0.5f, 0.5f}, {}, {340, 34},
                "Winner " + std::to_string(i + 1) + " won ₹" + std::to_string(500 - 50 * i), 22)
            .alignment = engine::TextAlign::Left;
    }
    // The scroll view moves this node, not the view itself, which stays in place as the mask.
    scroll.content = &content.GetNode();
    auto& bar = AddImage(hud, "Scrollbar", {0.5f, 0.5f}, {22, -575}, {14, 110}, Color::FromHex(0x445577));
    bar.GetNode().AddComponent<engine::Scrollbar>();
    AddImage(bar.GetNode(), "Handle", {0.5f, 1}, {0, -3}, {10, 40}, Color::FromHex(0xc8d2ee));

    // Input fields: empty with its placeholder, focused with a caret, and a password.
    auto field = [&](const std::string& name, float y,
                     const std::string& placeholder) -> engine::InputField& {
        auto& bg = AddImage(hud, name, {0.5f, 0.5f}, {200, y}, {300, 56}, Color::White());
        bg.cornerRadius = 12;
        auto& f = bg.GetNode().AddComponent<engine::InputField>();
        f.placeholder = placeholder;
        f.fontSize = 26;
        return f;
    };
    field("Mobile", -468, "Mobile number");
    auto& amount = field("Amount", -534, "Amount");
    amount.contentType = engine::ContentType::DecimalNumber;
    amount.SetText("₹ 2500");
    // Focus comes from a queued click and is not set here, so the app has to process its input
    // before the caret can appear.
    app.Ui().QueueClick(&amount);
    auto& password = field("Password", -600, "Password");
    password.contentType = engine::ContentType::Password;
    password.SetText("secret");
}

inline void Build(engine::Application& app) {
    BuildWorld(app);
    BuildHud(app);
}

}  // namespace sample
