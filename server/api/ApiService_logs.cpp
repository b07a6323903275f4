/*
 * Turns a posted multipart log form into one stored JSON record. ServiceLog picks the expected
 * layout by the last part of the path, lets ParseFormData split the body, and has FieldFault hold
 * the result against that layout before it reads a field by position. Storage is borrowed only for
 * the final insert, so a refused form never takes one from the pool.
 */
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/api/ApiService_local.h"
#include "server/api/FormData.h"

namespace lumar::server
{
namespace
{
using api::Ok;
using api::Refused;
using P::ErrorCode;

constexpr std::size_t kMaxFieldBytes = 256;

struct LogForm
{
    std::string_view name;
    // Order counts: FieldFault compares name by name, and ServiceLog takes the first field for the
    // account.
    std::vector<std::string_view> fields;
};

const std::array<LogForm, 3>& LogForms()
{
    static const std::array<LogForm, 3> forms{{
        {"cs_zent_user_master.php",
         {"guid", "user_lv", "guestyn", "oscode", "deviceid", "adid", "country", "platformcode"}},
        {"cs_zent_login_log.php", {"guid", "deviceid", "macaddress", "adid", "platformcode", "oscode"}},
        {"cs_zent_pay_log.php",
         {"guid", "platformcode", "oscode", "storetype", "orderid", "itemcode", "itemname", "currencycode",
          "amount", "paycountry"}},
    }};
    return forms;
}

const LogForm* FindForm(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const LogForm& form : LogForms())
        if (form.name == name)
            return &form;
    return nullptr;
}

// Why the fields are not the form's; empty when they are. Never quotes a value.
std::string FieldFault(const LogForm& form, const FormFields& fields)
{
    // Equal counts are settled first because the loop indexes both lists with the same i.
    if (fields.size() != form.fields.size())
        return std::to_string(fields.size()) + " fields where " + std::to_string(form.fields.size()) +
               " belong";
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        const auto& [name, value] = fields[i];
        if (name != form.fields[i])
            return "field " + std::to_string(i) + " is not " + std::string(form.fields[i]);
        if (value.size() > kMaxFieldBytes)
            return "field " + name + " is too long";
        // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be
        // negative and pass for control characters.
        for (unsigned char ch : value)
            if (ch < 0x20 || ch == 0x7f)
                return "field " + name + " has a control character";
    }
    return {};
}
} // namespace

ApiAnswer ApiService::Impl::ServiceLog(CallContext& c)
{
    const LogForm* form = FindForm(c.path);
    if (form == nullptr)
        return Refused(c.path, ErrorCode::NotExists, "no such form");
    const auto fields = ParseFormData(c.call.body, FormBoundary(c.call.contentType));
    if (!fields)
        return Refused(c.path, ErrorCode::InvalidParam, "not a multipart form");
    if (std::string fault = FieldFault(*form, *fields); !fault.empty())
        return Refused(c.path, ErrorCode::InvalidParam, fault);
    // FieldFault has passed, so a first field exists, and it is guid in all three forms. The
    // comparison is by text: for account 7, "07" is refused.
    if (fields->front().second != std::to_string(c.user))
        return Refused(c.path, ErrorCode::InvalidParam, "guid is not the caller's account");
    // The ordered variant keeps the form's field order; plain json would sort the keys.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : *fields)
        object[name] = value;
    ServiceLogRecord log;
    log.user_idx = c.user;
    log.form = std::string(form->name);
    try
    {
        // Parsing takes bytes as they come; dump is the step that checks the encoding and throws
        // on invalid UTF-8.
        log.fields = object.dump();
    }
    catch (const nlohmann::json::type_error&)
    {
        return Refused(c.path, ErrorCode::InvalidParam, "a field is not UTF-8");
    }
    auto added = Storage()->AddServiceLog(log, c.now);
    if (!added.ok())
        return Refused(c.path, added.status, "service log");
    return Ok(P::ResponseBase{});
}
} // namespace lumar::server
