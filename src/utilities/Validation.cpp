/*
 * Checks form input and draws random strings. The checks work on bytes and run their cheap tests
 * first, leaving the blocking network lookups for input that has passed the rest. ValidateURL also
 * rewrites its argument, and the change stays even if the address is then refused. The helpers
 * rely on their callers: IsDisposable wants a lower-case domain, and NumberOf nothing but digits.
 */
#include "utilities/Validation.h"

#include "utilities/DisposableEmailDomains.h"

#include "host/math/Random.h"
#include "host/system/Network.h"
#include "host/system/Unicode.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Utilities::Utility {
namespace {

constexpr std::size_t longestName = 64;
constexpr std::chrono::seconds requestTimeout{15};

bool Contains(std::string_view text, auto part) {
    return text.find(part) != std::string_view::npos;
}

/// Words joined by single dots, as on either side of a mail address. Characters beyond ASCII are allowed.
bool IsDottedWords(std::string_view text, std::string_view allowedSymbols) {
    // The byte is taken as unsigned because plain char may be signed, and UTF-8 bytes would then
    // fail the comparison with 0x80.
    const auto isAllowed = [&](unsigned char c) {
        return c >= 0x80 || c == '.' || !IsSymbol(c) || Contains(allowedSymbols, static_cast<char>(c));
    };
    return !text.empty() && text.front() != '.' && text.back() != '.' && !Contains(text, "..") &&
           std::ranges::all_of(text, isAllowed);
}

// An entry counts when it equals the domain or occurs within its first label: "foo" matches
// "myfoo.org", but not "mail.foo.org".
bool IsDisposable(std::string_view domain) {
    const std::string_view label = domain.substr(0, domain.find('.'));
    return std::ranges::any_of(disposableEmailDomains,
                               [&](std::string_view entry) { return domain == entry || Contains(label, entry); });
}

int NumberOf(std::string_view digits) {
    int number = 0;
    for (const char digit : digits)
        number = number * 10 + (digit - '0');
    return number;
}

} // namespace

bool ValidateUsername(std::string_view username) {
    return username.size() >= 6 && username.size() <= longestName &&
           std::ranges::all_of(username, [](char c) { return !IsSymbol(c) || Contains("_-.", c); });
}

bool ValidateName(std::string_view name) {
    return name.size() >= 2 && name.size() <= longestName && !host::IsBlank(name) &&
           std::ranges::all_of(name, [](char c) { return IsAlphabet(c) || Contains(" .-", c); });
}

bool ValidateEmail(std::string_view email, bool lookUpDomain) {
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos)
        return false;

    // A second "@" ends up in the domain, whose allowed symbols do not include it, so the address
    // is refused.
    const std::string domain = host::ToLower(email.substr(at + 1));
    if (!IsDottedWords(email.substr(0, at), "!#$%&'*+-/=?^_`{|}~") || !IsDottedWords(domain, "-_"))
        return false;
    return !IsDisposable(domain) && (!lookUpDomain || host::HostNameResolves(domain));
}

bool ValidateURL(std::string& url, bool lookUpURL, bool throwOnError) {
    constexpr std::string_view separator = "://";
    if (url.empty())
        return false;

    // Done before the scheme is looked for, so that one typed with backslashes is recognised too.
    std::ranges::replace(url, '\\', '/');
    if (const std::string lower = host::ToLower(url); !lower.starts_with("https://") && !lower.starts_with("http://")) {
        if (Contains(url, separator))
            return false;
        url.insert(0, "http://");
    }

    const std::string afterScheme = host::ToLower(url.substr(url.find(separator) + separator.size()));
    const std::string hostPart = afterScheme.substr(0, afterScheme.find(separator));
    if (hostPart == "localhost" || hostPart.starts_with("localhost/") || !host::IsWebAddress(url))
        return false;

    try {
        return !lookUpURL || host::HeadRequestSucceeds(url, requestTimeout);
    } catch (const std::exception&) {
        if (throwOnError)
            throw;
        return false;
    }
}

bool ValidateDate(std::string_view date) {
    constexpr std::string_view pattern = "MM/dd/yyyy";
    const auto fits = [](char c, char expected) { return expected == '/' ? c == '/' : IsNumber(c); };
    // The comparison covers the length too, so "1/2/2024" fails for want of leading zeros.
    if (!std::ranges::equal(date, pattern, fits))
        return false;

    const int year = NumberOf(date.substr(6));
    // The calendar type knows month lengths and leap years: 02/29/2024 passes, 02/29/2023 does
    // not. It would accept year 0, hence the separate test.
    return year > 0 && (std::chrono::year(year) / NumberOf(date.substr(0, 2)) / NumberOf(date.substr(3, 2))).ok();
}

std::string RandomString(int length, bool upperChars, bool lowerChars, bool numbers, bool symbols) {
    std::string pool;
    pool += upperChars ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "";
    pool += lowerChars ? "abcdefghijklmnopqrstuvwxyz" : "";
    pool += numbers ? "0123456789" : "";
    pool += symbols ? "!@#$%^&()_+-{}[],.;" : "";
    if (pool.empty() && length > 0)
        throw std::invalid_argument("A random string needs at least one class of characters");

    std::string text;
    // Draws from the joined pool, so no chosen class is sure to appear. The index stays inside the
    // pool only if Range excludes its upper bound.
    for (int i = 0; i < length; ++i)
        text += pool[host::Random::Range(0, static_cast<int>(pool.size()))];
    return text;
}

} // namespace Utilities::Utility
