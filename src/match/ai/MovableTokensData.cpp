/*
 * Counts how often a token id stands in one situation's list, reading only the filled slots.
 */
#include "match/ai/MovableTokensData.h"

int MovableTokensData::TokenList::Occurrences(int tokenId) const {
    int n = 0;
    for (int i = 0; i < count; ++i) n += ids[i] == tokenId;
    return n;
}
