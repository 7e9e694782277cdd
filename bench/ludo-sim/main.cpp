// ludo-sim: plays seeded matches of computer, random or scripted seats on the board rules, without
// animation, and reports rolls, the six rate and who wins. The same seed gives the same report on
// stdout whatever the number of threads; the speed goes to stderr.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SeatChoosers.h"
#include "SimWorker.h"
#include "match/rules/Seating.h"

namespace {

constexpr const char* kUsage =
    "usage: ludo-sim [--matches N] [--seats KINDS] [--seed N] [--quick] [--check] [--jobs N]\n"
    "  --matches N    matches to play (default 100000)\n"
    "  --seats KINDS  2 to 4 comma-separated seat kinds: ai, random, first (default "
    "ai,random,random,random)\n"
    "  --seed N       seed of the dice and the choices (default 1); each match plays on its own seed\n"
    "  --quick        play the quick variant\n"
    "  --check        check the rules' invariants on every move; exit 1 on a violation\n"
    "  --jobs N       threads to play the matches on (default 1); the report does not depend on it\n"
    "  --help         show this text\n";

constexpr long long kMatchesPerGrab = 64;  // matches a thread takes at a time
constexpr unsigned long long kMaxJobs = 256;

struct Options {
    long long matches = 100000;
    std::vector<std::string> seats{"ai", "random", "random", "random"};
    unsigned long long seed = 1;
    bool quick = false;
    bool check = false;
    int jobs = 1;
    bool help = false;
};

// Accepts a decimal number with nothing after it: "12" passes, while "12x" leaves end on the x and
// fails.
bool ParseNumber(const char* text, unsigned long long& out) {
    char* end = nullptr;
    // strtoull accepts a minus sign and wraps the value round, so a leading one is refused first.
    if (!text || !*text || *text == '-') return false;
    out = std::strtoull(text, &end, 10);
    return end && !*end;
}

// An option whose value is missing or out of range matches no branch and ends in the last else, so
// "--jobs 0" is refused like an unknown option. Reading goes on after --help, so a bad argument
// later on still makes the parse fail.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long long n = 0;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quick") {
            o.quick = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--matches" && ParseNumber(next, n) && n > 0) {
            o.matches = static_cast<long long>(n);
            ++i;
        } else if (a == "--seed" && ParseNumber(next, n)) {
            o.seed = n;
            ++i;
        } else if (a == "--jobs" && ParseNumber(next, n) && n > 0 && n <= kMaxJobs) {
            o.jobs = static_cast<int>(n);
            ++i;
        } else if (a == "--seats" && next) {
            // The default list is dropped first, or the given kinds would be added to it.
            o.seats.clear();
            std::stringstream list(next);
            // The names are not checked here; main does that with MakeChooser. A comma at the very
            // end adds no kind, so "ai,random," gives two.
            for (std::string kind; std::getline(list, kind, ',');) o.seats.push_back(kind);
            ++i;
            if (o.seats.size() < 2 || o.seats.size() > 4) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Plays every match once over the workers' threads, handing out matches in small batches.
void PlayAll(std::vector<sim::SimWorker>& workers, long long matches) {
    std::atomic<long long> next{0};
    const auto work = [&](sim::SimWorker& worker) {
        for (;;) {
            // The atomic counter gives each caller a different batch. With 150 matches the batches
            // start at 0, 64 and 128, the last is cut to 128..149, and a thread that draws 192
            // stops.
            const long long first = next.fetch_add(kMatchesPerGrab);
            if (first >= matches) return;
            for (long long m = first; m < std::min(first + kMatchesPerGrab, matches); ++m) worker.Play(m);
        }
    };
    std::vector<std::thread> threads;
    // The first worker runs on the calling thread, so one job starts no extra thread. std::ref
    // passes the worker itself, so its totals end up in the vector that main reads.
    for (std::size_t i = 1; i < workers.size(); ++i) threads.emplace_back(work, std::ref(workers[i]));
    work(workers.front());
    // Joining must come before the totals are read, and destroying a thread object that is still
    // joinable would end the program.
    for (auto& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::cerr << kUsage;
        return 2;
    }
    if (opt.help) {
        std::cout << kUsage;
        return 0;
    }
    // Tested before any worker exists, because the SimWorker constructor stores what MakeChooser
    // returns without looking for null.
    for (const auto& kind : opt.seats)
        if (!sim::MakeChooser(kind)) {
            std::cerr << "unknown seat kind \"" << kind << "\"\n" << kUsage;
            return 2;
        }
    // The listed kinds take the kept seats in seat order.
    const auto present = rules::Seating::PresentSeats(static_cast<int>(opt.seats.size()), false, 0);
    // -1 marks a seat that does not play. If seats 0 and 2 were kept, the array would become 0,
    // -1, 1, -1.
    std::array<int, 4> listIndexOfSeat{-1, -1, -1, -1};
    for (int seat = 0, next = 0; seat < 4; ++seat)
        if (present[seat]) listIndexOfSeat[seat] = next++;

    std::vector<sim::SimWorker> workers;
    workers.reserve(opt.jobs);
    for (int j = 0; j < opt.jobs; ++j) workers.emplace_back(opt.seats, opt.quick, opt.check, opt.seed);
    // Only the playing is timed; building the workers and merging their results stay out of the
    // speed figure.
    const auto started = std::chrono::steady_clock::now();
    PlayAll(workers, opt.matches);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    sim::SimTotals totals;
    sim::InvariantCheck check;
    // Which worker gets which batch varies from run to run, yet the report does not: the totals
    // are sums, and all messages of one match come from one worker, so sorting by match settles
    // their order.
    for (const auto& worker : workers) {
        totals.Add(worker.Totals());
        check.Merge(worker.Check());
    }

    std::printf("matches %lld, seats", opt.matches);
    for (const auto& kind : opt.seats) std::printf(" %s", kind.c_str());
    std::printf(", %s, seed %llu\n", opt.quick ? "quick" : "classic", opt.seed);
    std::printf("ended %lld\n", totals.ended);
    std::printf("rolls per match %.2f\n", static_cast<double>(totals.rolls) / opt.matches);
    std::printf("six rate %.4f\n", totals.rolls ? static_cast<double>(totals.sixes) / totals.rolls : 0.0);
    std::printf("winner shares");
    // Shares are of all matches played, so matches without a winner leave their sum below 1.
    for (int seat = 0; seat < 4; ++seat)
        if (listIndexOfSeat[seat] >= 0)
            std::printf(" seat%d(%s) %.4f", seat, opt.seats[listIndexOfSeat[seat]].c_str(),
                        static_cast<double>(totals.firstPlaces[seat]) / opt.matches);
    std::printf("\n");
    if (opt.check) {
        std::printf("invariant violations %lld\n", check.Violations());
        for (const auto& v : check.FirstViolations()) std::printf("  %s\n", v.c_str());
    }
    // Flushed so that the report is out before the speed line, which goes to another stream.
    std::fflush(stdout);
    std::fprintf(stderr, "matches per second %.0f (%.2f s, %d jobs)\n", opt.matches / seconds, seconds, opt.jobs);
    // 1 means a violation under --check; bad arguments have already returned 2 above.
    return opt.check && check.Violations() > 0 ? 1 : 0;
}
