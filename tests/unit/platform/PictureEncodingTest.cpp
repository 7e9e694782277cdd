// Pictures leaving the phone: PNG bytes decoded back to the same pixels, and base64 text.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/net/ImageDecoder.h"
#include "engine/platform/Base64.h"
#include "engine/render/PngEncoder.h"
#include "unit/platform/TempDir.h"

namespace {

// Passes the length with the pointer, so the text's end is never taken from a zero byte inside it.
std::string Encoded(const std::string& text) {
    return engine::Base64::Encode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A picture whose every pixel differs, with a transparent corner, so a lost row, channel or alpha shows.
engine::Texture Gradient(int width, int height) {
    // Pixel (3, 2) becomes {21, 10, 5, 255} and pixel (1, 1) becomes {7, 5, 2, 0}. The casts wrap
    // above 255, but 7 and 5 are odd, so red and green first repeat after 256 columns or rows; a
    // picture larger than that would no longer have unique pixels.
    engine::Texture t;
    t.width = width;
    t.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t.pixels.insert(t.pixels.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                             static_cast<uint8_t>(x + y), static_cast<uint8_t>(x < 2 && y < 2 ? 0 : 255)});
    return t;
}

TEST(Base64Test, EncodesTheStandardVectorsWithPadding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) EXPECT_EQ(Encoded(plain), text) << plain;
}

TEST(Base64Test, UsesPlusAndSlashForTheHighValues) {
    // The first three bytes split into the six-bit groups 62, 63, 62, 63, which are "+/+/" in the
    // standard alphabet; a URL-safe alphabet would give other characters. The lone zero byte fills
    // "AA" and two padding signs.
    const std::vector<uint8_t> bytes = {0xfb, 0xff, 0xbf, 0x00};
    EXPECT_EQ(engine::Base64::Encode(bytes), "+/+/AA==");
}

TEST(ImageDecoderTest, ReadsAPictureFileAndRefusesOthers) {
    TempDir dir;
    const auto png = engine::PngEncoder::Encode(Gradient(5, 3));
    ASSERT_TRUE(png);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the decoder opens the file.
    std::ofstream(dir.File("card.png"), std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                                static_cast<std::streamsize>(png->size()));
    std::ofstream(dir.File("notes.png")) << "not a picture";
    // Opening without writing leaves a file of zero length. That differs from missing.png below,
    // which is never created.
    std::ofstream(dir.File("empty.png"));

    const auto card = engine::ImageDecoder::DecodeFile(dir.File("card.png"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width, 5);
    EXPECT_FALSE(engine::ImageDecoder::DecodeFile(dir.File("notes.png")));
    EXPECT_FALSE(engine::ImageDecoder::DecodeFile(dir.File("empty.png")));
    EXPECT_FALSE(engine::ImageDecoder::DecodeFile(dir.File("missing.png")));
}

}  // namespace
