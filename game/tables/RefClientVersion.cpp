/*
 * Builds version entries either from a JSON row or from ready values.
 */
#include "game/tables/RefClientVersion.h"

#include <utility>

RefClientVersion RefClientVersion::FromJson(const ExpansionMap::TableJson::Json& row)
{
    // Needs the defaulted constructor in the class, because declaring the one with arguments
    // suppresses the implicit one.
    RefClientVersion r;
    ExpansionMap::TableJson::Read(row, "idx", r.idx);
    ExpansionMap::TableJson::Read(row, "build_type", r.build_type);
    ExpansionMap::TableJson::Read(row, "android", r.android);
    ExpansionMap::TableJson::Read(row, "ios", r.ios);
    ExpansionMap::TableJson::Read(row, "enable_flag", r.enable_flag);
    ExpansionMap::TableJson::Read(row, "version_code", r.version_code);
    return r;
}

// The strings arrive by value and are moved into the members, so a caller passing temporaries pays
// for no extra copy.
RefClientVersion::RefClientVersion(int32_t idx_, std::string build_type_, std::string android_,
                                   std::string ios_, uint8_t enable_flag_, int32_t version_code_)
    : idx(idx_), build_type(std::move(build_type_)), android(std::move(android_)), ios(std::move(ios_)),
      enable_flag(enable_flag_), version_code(version_code_)
{
}
