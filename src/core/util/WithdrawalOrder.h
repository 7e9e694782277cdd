#pragma once

#include <functional>
#include <string>

// The order id of a withdrawal request, kept until the server answers it. A request that got no
// answer (a time-out or a dropped connection) may still have been paid, so sending the same
// withdrawal again (same user, amount and payment type) reuses its id and the server pays it once;
// any answer, accepted or refused, settles the order and the next request gets a new id. Screens that
// send withdrawals hold one for the whole run (a static), since the player may leave the screen and
// come back after a time-out.
class WithdrawalOrder {
public:
    // The id to send: the unanswered one for the same withdrawal, else a fresh one from newId.
    const std::string& IdFor(const std::string& userId, const std::string& amount,
                             const std::string& paymentType, const std::function<std::string()>& newId);
    // The server answered: the order is done.
    void Settle();
    bool Pending() const { return !orderId_.empty(); }

private:
    std::string key_;      // user id, amount and payment type of the unanswered request
    std::string orderId_;  // its id; empty when every request was answered
};
