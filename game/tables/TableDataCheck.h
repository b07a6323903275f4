#pragma once

#include <string>
#include <vector>

namespace ExpansionMap
{

class CTableManager;

// Consistency check of a loaded table set, for tests and the content pipeline: every reference
// between tables resolves, every coral tier has balance rows, every formula key the game reads
// exists, every priced or pearl-rewarding row carries its _secret, and no pearl amount leaves
// the 32-bit range of the payment request. Returns one readable line per problem; empty when
// the data is sound.
class TableDataCheck
{
public:
    static std::vector<std::string> Run(const CTableManager& tables);
    // The formula keys the game reads.
    static std::vector<std::string> RequiredFormulaKeys();
};

} // namespace ExpansionMap
