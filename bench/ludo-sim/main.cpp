// ludo-sim: plays seeded matches of computer, random or scripted seats on the board rules, without
// animation, and reports turns, the six rate and who wins. The same seed gives the same report on
// stdout; the speed goes to stderr.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "InvariantCheck.h"
#include "SeatChoosers.h"
#include "engine/app/Random.h"
#include "match/rules/Seating.h"

namespace {

constexpr const char* kUsage =
    "usage: ludo-sim [--matches N] [--seats KINDS] [--seed N] [--quick] [--check]\n"
    "  --matches N    matches to play (default 100000)\n"
    "  --seats KINDS  2 to 4 comma-separated seat kinds: ai, random, first (default "
    "ai,random,random,random)\n"
    "  --seed N       seed of the dice and the choices (default 1)\n"
    "  --quick        play the quick variant\n"
    "  --check        check the rules' invariants on every move; exit 1 on a violation\n";

constexpr int kMaxRolls = 20000;  // a match still running after this many rolls counts as not ending

struct Options {
    long long matches = 100000;
    std::vector<std::string> seats{"ai", "random", "random", "random"};
    unsigned long long seed = 1;
    bool quick = false;
    bool check = false;
};

bool ParseNumber(const char* text, unsigned long long& out) {
    char* end = nullptr;
    if (!text || !*text || *text == '-') return false;
    out = std::strtoull(text, &end, 10);
    return end && !*end;
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long long n = 0;
        if (a == "--quick") {
            o.quick = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--matches" && ParseNumber(next, n) && n > 0) {
            o.matches = static_cast<long long>(n);
            ++i;
        } else if (a == "--seed" && ParseNumber(next, n)) {
            o.seed = n;
            ++i;
        } else if (a == "--seats" && next) {
            o.seats.clear();
            std::stringstream list(next);
            for (std::string kind; std::getline(list, kind, ',');) o.seats.push_back(kind);
            ++i;
            if (o.seats.size() < 2 || o.seats.size() > 4) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::cerr << kUsage;
        return 2;
    }
    const int players = static_cast<int>(opt.seats.size());
    const auto present = rules::Seating::PresentSeats(players, false, 0);

    // The listed kinds take the kept seats in seat order.
    std::vector<std::unique_ptr<rules::TokenChooser>> owned;
    std::array<rules::TokenChooser*, 4> choosers{};
    std::array<int, 4> listIndexOfSeat{-1, -1, -1, -1};
    for (int seat = 0, next = 0; seat < 4; ++seat) {
        if (!present[seat]) continue;
        owned.push_back(sim::MakeChooser(opt.seats[next]));
        if (!owned.back()) {
            std::cerr << "unknown seat kind \"" << opt.seats[next] << "\"\n" << kUsage;
            return 2;
        }
        choosers[seat] = owned.back().get();
        listIndexOfSeat[seat] = next++;
    }

    engine::Random random(opt.seed);
    sim::InvariantCheck check;
    long long rolls = 0, sixes = 0, ended = 0;
    std::array<long long, 4> firstPlaces{};
    const auto started = std::chrono::steady_clock::now();
    for (long long m = 0; m < opt.matches; ++m) {
        rules::OfflineMatch match(players, opt.quick, choosers);
        if (opt.check) check.BeginMatch(m);
        const auto result = match.Play(random, kMaxRolls, opt.check ? &check : nullptr);
        if (opt.check) check.EndMatch(result);
        rolls += result.rolls;
        sixes += result.sixes;
        ended += result.ended;
        if (!result.winners.empty()) ++firstPlaces[result.winners.front()];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("matches %lld, seats", opt.matches);
    for (const auto& kind : opt.seats) std::printf(" %s", kind.c_str());
    std::printf(", %s, seed %llu\n", opt.quick ? "quick" : "classic", opt.seed);
    std::printf("ended %lld\n", ended);
    std::printf("turns per match %.2f\n", static_cast<double>(rolls) / opt.matches);
    std::printf("six rate %.4f\n", rolls ? static_cast<double>(sixes) / rolls : 0.0);
    std::printf("winner shares");
    for (int seat = 0; seat < 4; ++seat)
        if (listIndexOfSeat[seat] >= 0)
            std::printf(" seat%d(%s) %.4f", seat, opt.seats[listIndexOfSeat[seat]].c_str(),
                        static_cast<double>(firstPlaces[seat]) / opt.matches);
    std::printf("\n");
    if (opt.check) {
        std::printf("invariant violations %lld\n", check.Violations());
        for (const auto& v : check.FirstViolations()) std::printf("  %s\n", v.c_str());
    }
    std::fflush(stdout);
    std::fprintf(stderr, "matches per second %.0f (%.2f s)\n", opt.matches / seconds, seconds);
    return opt.check && check.Violations() > 0 ? 1 : 0;
}
