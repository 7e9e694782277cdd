// The Socket.IO packet codec alone, on the packets the socketio_bench traffic is made of: a received
// "tick" and "echo", and an emitted move-sized object. Run under callgrind for instructions per packet.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/SocketIoPacket.h"

namespace {

using nlohmann::json;

void Decode(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto packet = engine::SocketIoPacket::Decode(text);
        benchmark::DoNotOptimize(packet);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DecodeTick(benchmark::State& state) { Decode(state, R"(2["tick",12345])"); }
void BM_DecodeEcho(benchmark::State& state) {
    Decode(state, R"(2["echo",{"move":[12,18],"seat":2,"text":"₹ 50"}])");
}

void BM_EncodeEvent(benchmark::State& state) {
    const json payload = {{"seat", 2}, {"move", {12, 18}}, {"text", "₹ 50"}};
    const std::string event = "count";
    for (auto _ : state) {
        auto text = engine::SocketIoPacket::EncodeEvent("/", event, payload);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_DecodeTick);
BENCHMARK(BM_DecodeEcho);
BENCHMARK(BM_EncodeEvent);
BENCHMARK_MAIN();
