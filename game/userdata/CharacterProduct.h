#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// Ownership of the character products (saved): one entry per shop row with package rewards.
class CharacterProduct
{
public:
    class ProductInfo
    {
    public:
        int32_t idx = 0; // the RefShop row
        bool isHave = false;

        void SetIsHave(bool have) { isHave = have; }
        nlohmann::ordered_json ToJson() const;
        static void FromJson(const nlohmann::ordered_json& json, ProductInfo& out);
    };

    std::vector<ProductInfo> productInfos; // sorted by idx after PostLoad

    CharacterProduct() = default;
    CharacterProduct(const CharacterProduct& other) : productInfos(other.productInfos) { RebuildIndex(); }
    CharacterProduct& operator=(const CharacterProduct& other);

    // Adds unowned entries for new package-reward shop rows, sorts by idx and rebuilds the index.
    void PostLoad();
    // The entry of that shop row; nullptr when none.
    ProductInfo* Get(int idx);
    bool IsHave(int idx);
    // price_pearl of the character shop row; 0 without one.
    static int GetPricePearl(int idx);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, CharacterProduct& out);

private:
    void RebuildIndex();
    std::map<int, size_t> idx_productInfo; // idx -> position in productInfos (not saved)
};

} // namespace ExpansionMap
