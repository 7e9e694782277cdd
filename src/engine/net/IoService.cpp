#include "engine/net/IoService.h"

#include <boost/asio/io_context.hpp>

#include "engine/time/Clock.h"

namespace engine {

IoService::IoService(NetworkStep& step, const Clock& clock)
    : context_(std::make_unique<boost::asio::io_context>(1)),
      step_(step),
      clock_(clock),
      poll_(step.Add([this] { Poll(); })) {}

IoService::~IoService() = default;

double IoService::Now() const { return clock_.Time(); }

void IoService::Poll() {
    // A context that ran out of work stops, and stays stopped until restarted.
    if (context_->stopped()) context_->restart();
    context_->poll();
}

}  // namespace engine
