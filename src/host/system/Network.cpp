/*
 * Answers questions about addresses with libcurl and the system's resolver. IsWebAddress only
 * parses, HostNameResolves does a lookup, and HeadRequestSucceeds makes a transfer; none calls
 * another. For a request, a missing handle or a refused option throws, while a failed transfer is
 * just false.
 */
#include "host/system/Network.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <netdb.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace host {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long maximumRedirects = 32;

/// The C libraries would stop reading at a null character, and answer for another text than the caller's.
bool HasNullCharacter(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// curl_easy_setopt is variadic and does not convert to the type an option expects, so T must be
// exactly that type: where a long is read, a plain int will not do, hence 1L.
template <class T>
void SetOption(CURL* request, CURLoption option, T value) {
    if (const CURLcode result = curl_easy_setopt(request, option, value); result != CURLE_OK)
        throw std::runtime_error(fmt::format("Cannot set up a web request: {}", curl_easy_strerror(result)));
}

} // namespace

bool IsWebAddress(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (HasNullCharacter(address) ||
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return false;

    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return false;
    const bool isWeb = scheme == std::string_view("http") || scheme == std::string_view("https");
    // The scheme is a copy that libcurl allocated, so it is freed only after the comparison.
    curl_free(scheme);

    // The parser forgives one slash or three after the scheme, and then takes the path for the host.
    const auto authority = std::string_view(address).substr(address.find(':') + 1);
    return isWeb && authority.starts_with("//") && !authority.starts_with("///");
}

bool HostNameResolves(const std::string& name) {
    addrinfo* addresses = nullptr;
    if (HasNullCharacter(name) || getaddrinfo(name.c_str(), nullptr, nullptr, &addresses) != 0)
        return false;
    freeaddrinfo(addresses);
    return true;
}

bool HeadRequestSucceeds(const std::string& address, std::chrono::milliseconds timeout) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request)
        throw std::runtime_error("Cannot create a web request");

    SetOption(request.get(), CURLOPT_URL, address.c_str());
    SetOption(request.get(), CURLOPT_NOBODY, 1L);
    SetOption(request.get(), CURLOPT_PROTOCOLS_STR, webProtocols);
    SetOption(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    SetOption(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    SetOption(request.get(), CURLOPT_MAXREDIRS, maximumRedirects);
    // Without this a 404 would count as a completed transfer and give CURLE_OK.
    SetOption(request.get(), CURLOPT_FAILONERROR, 1L);
    SetOption(request.get(), CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no time limit.
    SetOption(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    return curl_easy_perform(request.get()) == CURLE_OK;
}

} // namespace host
