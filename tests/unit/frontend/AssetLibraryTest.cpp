/*
 * Loads pictures and sounds from a folder tree that each test writes for itself, and checks paths,
 * sizes, lengths, sharing and logging. The fixture supplies the folder and the logger; Wav and Ogg
 * build just enough of a sound file for its length to be read. Files are written before the
 * AssetLibrary is made and then asked for by name, without folder prefix or extension.
 * NaturalOrder tests the comparison of names on its own, with no files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/render/AssetLibrary.h"
#include "support/SampleScene.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetLibrary;

class AssetLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not see each other's files, and it is
        // emptied first, so leftovers of an earlier run cannot change a result.
        dir_ = fs::absolute("asset-library-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sprites");
        fs::create_directories(dir_ / "sounds");
    }
    // Red holds the column and green the row, so a single pixel reveals whether rows or columns
    // were swapped.
    void Png(const std::string& path, int w, int h) {
        sample::WritePng((dir_ / "sprites" / (path + ".png")).string(), w, h, [](int x, int y) {
            return sample::Rgba{uint8_t(x), uint8_t(y), 7, 200};
        });
    }
    // Makes the parent folders, which Text does not do: a Text call needs a folder that already
    // exists, or the stream fails quietly and nothing is written.
    void File(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    void Text(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path dir_;
    engine::Logger log_;
};

// Lowest byte first: 44100 (0xAC44) in two bytes becomes 44 AC.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// PCM WAV: 16-bit, `channels`, `rate` Hz, `frames` sample frames of silence.
std::vector<uint8_t> Wav(int channels, int rate, int frames) {
    // Two bytes per 16-bit sample.
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 plus the
    // data.
    PutLittleEndian(w, 36 + data, 4);
    for (char c : std::string("WAVEfmt ")) w.push_back(c);
    // Size of the format chunk, followed by format 1 for PCM.
    PutLittleEndian(w, 16, 4);
    PutLittleEndian(w, 1, 2);
    PutLittleEndian(w, channels, 2);
    PutLittleEndian(w, rate, 4);
    // Bytes per second, then bytes per sample frame; both must agree with channels and rate.
    PutLittleEndian(w, rate * channels * 2, 4);
    PutLittleEndian(w, channels * 2, 2);
    PutLittleEndian(w, 16, 2);
    for (char c : std::string("data")) w.push_back(c);
    PutLittleEndian(w, data, 4);
    w.resize(w.size() + data, 0);
    return w;
}

// The two pages an Ogg Vorbis length is read from: the identification header and a last page.
std::vector<uint8_t> Ogg(int rate, int64_t samples) {
    auto page = [](std::vector<uint8_t>& out, int64_t granule, const std::vector<uint8_t>& packet) {
        for (char c : std::string("OggS")) out.push_back(c);
        // Stream version, then the header flags, left at 0.
        out.push_back(0);
        out.push_back(0);
        // The granule position, which counts sample frames up to the end of this page.
        PutLittleEndian(out, static_cast<uint64_t>(granule), 8);
        PutLittleEndian(out, 1, 4);  // serial
        PutLittleEndian(out, 0, 4);  // sequence
        PutLittleEndian(out, 0, 4);  // checksum (not checked)
        // One segment, whose length is the next byte. The packet must stay below 255 bytes, as a
        // value of 255 would mean that it goes on in another segment.
        out.push_back(1);
        out.push_back(static_cast<uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    // Packet type 1 with the codec's name, four bytes of version and two channels; the rate comes
    // next, and padding fills the packet to its fixed 30 bytes.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    PutLittleEndian(id, rate, 4);
    id.resize(30, 0);
    std::vector<uint8_t> out;
    page(out, 0, id);
    // A page halfway through makes a reader that stops before the last page report half the
    // length.
    page(out, samples / 2, std::vector<uint8_t>(40, 0));
    page(out, samples, std::vector<uint8_t>(40, 0));
    return out;
}

TEST_F(AssetLibraryTest, LoadsSpritesByPathWithSizesAndPivots) {
    Png("user_icon/user", 40, 30);
    Png("Tokens/Default/RED", 16, 24);
    // A JSON file beside the picture, with the same base name, sets its pivot; without one the
    // pivot is the centre.
    Text(dir_ / "sprites/Tokens/Default/RED.json", R"({"pivot": [0.5, 0.1]})");
    AssetLibrary assets(dir_.string(), log_);

    auto user = assets.GetSprite("user_icon/user");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Width(), 40);
    EXPECT_EQ(user->Height(), 30);
    EXPECT_EQ(user->pivot, (engine::Vec2{0.5f, 0.5f}));
    // Decoded to RGBA, rows top to bottom.
    const auto& px = user->texture->pixels;
    // Row 5, column 9, four bytes per pixel: the colour there must start with 9, 5.
    const size_t at = (5 * 40 + 9) * 4;
    EXPECT_EQ((std::vector<uint8_t>(px.begin() + at, px.begin() + at + 4)),
              (std::vector<uint8_t>{9, 5, 7, 200}));
    EXPECT_EQ(assets.GetSprite("user_icon/user"), user) << "loaded once, then shared";

    auto token = assets.GetSprite("Tokens/Default/RED");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->pivot, (engine::Vec2{0.5f, 0.1f}));
}

TEST_F(AssetLibraryTest, FolderListsItsPicturesInNaturalOrder) {
    for (const char* name : {"10", "2", "1", "3", "6", "4", "5"})
        Png(std::string("Dices/WhiteDice/") + name, 4, 4);
    Png("Dices/WhiteDice/sub/ignored", 4, 4);
    Text(dir_ / "sprites/Dices/WhiteDice/notes.txt", "not a picture");
    AssetLibrary assets(dir_.string(), log_);

    std::vector<std::string> paths;
    for (const auto& s : assets.GetSprites("Dices/WhiteDice")) paths.push_back(s->path);
    // 10 comes after 6 because digits compare as numbers; the picture in the subfolder and the
    // text file are left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"Dices/WhiteDice/1", "Dices/WhiteDice/2", "Dices/WhiteDice/3",
                                               "Dices/WhiteDice/4", "Dices/WhiteDice/5", "Dices/WhiteDice/6",
                                               "Dices/WhiteDice/10"}));
    // Equal addresses show that the second call returns the same list, not a new one.
    EXPECT_EQ(&assets.GetSprites("Dices/WhiteDice"), &assets.GetSprites("Dices/WhiteDice"));
}

TEST_F(AssetLibraryTest, MissingOrUnsafeNamesAnswerNullAndAreLoggedOnce) {
    Png("Gift/Rose", 4, 4);
    Text(dir_ / "sprites/Gift/Broken.png", "not a png");
    Text(dir_ / "sprites/Gift/Rose.json", R"({"pivot": "middle"})");
    AssetLibrary assets(dir_.string(), log_);
    engine::Logger::Capture capture(log_);

    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(assets.GetSprite("Gift/Tulip"));
        EXPECT_FALSE(assets.GetSprite("Gift/Broken"));
        // This path leads to a picture that exists, so the refusal is due to the ".." and not to a
        // missing file.
        EXPECT_FALSE(assets.GetSprite("../sprites/Gift/Rose"));
        EXPECT_FALSE(assets.GetSprite("/etc/passwd"));
        EXPECT_TRUE(assets.GetSprites("Nothing").empty());
        EXPECT_FALSE(assets.GetClip("nothing"));
    }
    // Six different names are asked for three times each, which makes 18 requests but six lines.
    EXPECT_EQ(capture.Lines().size(), 6u) << "one line per missing asset, however often it is asked for";
    // Requested after the count, so a line about its pivot file would not disturb the six.
    auto rose = assets.GetSprite("Gift/Rose");
    ASSERT_TRUE(rose) << "a bad pivot file keeps the picture";
    EXPECT_EQ(rose->pivot, (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(AssetLibraryTest, ClipsByNameKnowTheirLength) {
    File(dir_ / "sounds/click.wav", Wav(1, 22050, 11025));
    File(dir_ / "sounds/music.wav", Wav(2, 44100, 44100 * 3));
    // 120000 sample frames at 48000 Hz are 2.5 s.
    File(dir_ / "sounds/win.ogg", Ogg(48000, 48000 * 2 + 24000));
    // Starts like a WAV file but ends after seven bytes.
    File(dir_ / "sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    AssetLibrary assets(dir_.string(), log_);

    struct Case {
        const char* name;
        double length;
    };
    for (const Case& c : {Case{"click", 0.5}, Case{"music", 3.0}, Case{"win", 2.5}}) {
        auto clip = assets.GetClip(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_NEAR(clip->length, c.length, 1e-6) << c.name;
        EXPECT_TRUE(fs::exists(clip->path)) << c.name;
    }
    EXPECT_EQ(assets.GetClip("click"), assets.GetClip("click"));
    // Capturing starts after the good clips are loaded, so the one line belongs to the broken
    // file.
    engine::Logger::Capture capture(log_);
    EXPECT_FALSE(assets.GetClip("broken"));
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(NaturalOrder, ComparesDigitRunsByValue) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // "1" and "01" have the same value, so the tie is broken with "01" first; without that rule
    // neither would sort before the other. A name is never less than itself, as sorting requires.
    for (const Case& c : {Case{"2", "10", true}, Case{"10", "2", false}, Case{"Dice2", "Dice10", true},
                          Case{"a", "b", true}, Case{"frame9b", "frame10a", true}, Case{"1", "01", false},
                          Case{"01", "1", true}, Case{"x", "x", false}, Case{"x", "x1", true}})
        EXPECT_EQ(AssetLibrary::NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
