#include "core/util/WithdrawalOrder.h"

const std::string& WithdrawalOrder::IdFor(const std::string& userId, const std::string& amount,
                                          const std::string& paymentType,
                                          const std::function<std::string()>& newId) {
    // The parts never hold a newline, so the joined key cannot mistake one withdrawal for another.
    std::string key = userId + '\n' + amount + '\n' + paymentType;
    if (orderId_.empty() || key != key_) {
        key_ = std::move(key);
        orderId_ = newId();
    }
    return orderId_;
}

void WithdrawalOrder::Settle() {
    key_.clear();
    orderId_.clear();
}
