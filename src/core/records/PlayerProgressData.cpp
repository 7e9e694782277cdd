/*
 * Turns the avatar and the counter table into JSON text and back. The table is flattened row by
 * row on writing and rebuilt from each number's position on reading, so both sides depend on the
 * same column count and enum order.
 */
#include "core/records/PlayerProgressData.h"

#include "core/records/RecordFieldReader.h"
#include "core/util/DecimalText.h"
#include "engine/json/AsciiJsonWriter.h"

nlohmann::ordered_json PlayerProgressData::ToJson() const {
    auto flat = nlohmann::ordered_json::array();
    // Game mode is the outer loop, giving ONLINE's four counts positions 4 to 7.
    for (const auto& row : winMatches)
        for (int32_t count : row) flat.push_back(count);
    return {{"profilePicture", profilePicture}, {"socialId", socialId}, {"winMatches", std::move(flat)}};
}

std::string PlayerProgressData::ToText() const { return engine::AsciiJsonWriter::Write(ToJson()); }

RecordRead<PlayerProgressData> PlayerProgressData::Read(std::string_view text) {
    PlayerProgressData p;
    if (text.empty()) return RecordRead<PlayerProgressData>::Success(std::move(p));
    RecordFieldReader r(text);
    r.Text("profilePicture", p.profilePicture);
    r.Text("socialId", p.socialId);
    // A null "winMatches" leaves the counters at zero; a missing one has already failed the read.
    if (const auto* matches = r.Value("winMatches"); matches && !matches->is_null()) {
        constexpr size_t kCells = kGameModeCount * kMatchCountersCount;
        if (!matches->is_array() || matches->size() < kCells) r.Fail("\"winMatches\" needs 20 counts");
        // The Failed() test also keeps the loop from indexing an array found too short or not an
        // array. Entries past the twentieth are ignored.
        for (size_t i = 0; i < kCells && !r.Failed(); ++i) {
            // Position 6 gives row 6 / 4 = 1 and column 6 % 4 = 2, which is ONLINE's ClassicLose.
            int32_t& cell = p.winMatches[i / kMatchCountersCount][i % kMatchCountersCount];
            if (!DecimalText::ParseWhole(RecordFieldReader::TextForm((*matches)[i]), cell))
                r.Fail("bad count in \"winMatches\"");
        }
    }
    if (r.Failed()) return RecordRead<PlayerProgressData>::Failure(r.Error());
    return RecordRead<PlayerProgressData>::Success(std::move(p));
}
