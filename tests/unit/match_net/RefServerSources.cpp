// The reference server and its live harness, shared with the engine's client tests.
#include "unit/net/LiveHarness.cpp"
#include "unit/net/RefServer.cpp"
