/*
 * Puts texts to the validators that they must accept or refuse, and checks what the random string
 * generator draws from. Most tests pass a validator and two lists to one helper, which reports the
 * text that was misjudged. The address look-up sends real HTTP requests to a small server that
 * runs on a thread of this process, so its outcome does not hang on a distant host. The email
 * look-up uses the machine's own resolver.
 */
#include "utilities/Validation.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <thread>

namespace {

using namespace Utility;
using Texts = std::initializer_list<std::string>;

// Accepts whatever can be called with a string, so plain validators and lambdas that fix further
// arguments share it.
void ExpectVerdicts(const std::function<bool(std::string)>& validate, Texts accepted, Texts refused) {
    for (const std::string& text : accepted)
        EXPECT_TRUE(validate(text)) << text;
    for (const std::string& text : refused)
        EXPECT_FALSE(validate(text)) << text;
}

/// Answers HEAD requests on the loopback address, by their path.
class LoopbackServer {
public:
    // The order matters: the socket listens and `origin` is complete before the thread starts. A
    // client that connects before the first `accept` waits in the queue.
    LoopbackServer() {
        // Keeps an HTTP client that heeds proxy variables from sending loopback requests to a
        // proxy. It is set before the thread exists, as changing the environment is not
        // thread-safe.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at zero, so the system picks a free one, and `getsockname` reads it
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(listener, 4), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        origin = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread = std::thread([this] { Serve(); });
    }

    // Shutting the socket down ends the blocked `accept` with an error, which ends the loop in
    // `Serve`. Closing waits for the join, so the descriptor cannot be reused while the thread
    // still reads it.
    ~LoopbackServer() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string origin;

private:
    // Serves one client at a time until `accept` fails, and closes each before taking the next.
    void Serve() const {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            // Reads byte by byte up to the blank line that ends the headers. A client that hangs
            // up early ends the loop too, and its cut request is answered like the others.
            for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;)
                request += c;
            // The space after the path makes the match exact. A redirect carries its `Location`
            // header inside the status text, as the line break after it is added below.
            const std::string status = request.starts_with("HEAD /here ")    ? "200 OK"
                                       : request.starts_with("HEAD /moved ") ? "302 Found\r\nLocation: /here"
                                       : request.starts_with("HEAD /file ")  ? "302 Found\r\nLocation: file:///dev/null"
                                                                             : "404 Not Found";
            const std::string answer = "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n";
            // Without the flag, writing to a client that has gone would raise SIGPIPE and end the
            // test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    // Opened by its initialiser, before the constructor's body binds it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

TEST(ValidationTest, NamesKeepToTheirLengthAndCharacters) {
    // The shortest accepted name has 6 characters and the longest 64; 5 and 65 are refused.
    ExpectVerdicts(ValidateUsername, {"a_b-1.", std::string(64, 'a')},
                   {"", "abcde", std::string(65, 'a'), "abc def", "jürgen1"});
    ExpectVerdicts(ValidateName, {"Al", "J. Smith-Jones"}, {"A", "   ", "R2", "O'Neil", std::string(65, 'a')});
}

TEST(ValidationTest, EmailMustBeBareAndNotDisposable) {
    // The domain is compared without regard to case. A longer name that merely ends in a
    // disposable domain passes, while "mailinator" is caught in the middle of one.
    ExpectVerdicts([](const std::string& email) { return ValidateEmail(email, false); },
                   {"a.b+c@example.org", "a@gmail.com", "a@hotmail.com", "a@mail.ru", "a@notsharklasers.com"},
                   {"", "a", "@example.org", "a@", "a@b@example.org", "A <a@example.org>", "a..b@example.org",
                    "a@SharkLasers.com", "a@my-mailinator2.example"});
}

TEST(ValidationTest, EmailLookUpAsksTheResolver) {
    EXPECT_TRUE(ValidateEmail("a@localhost", true));
    // A label this long fails without a question to any name server.
    EXPECT_FALSE(ValidateEmail("a@" + std::string(70, 'x') + ".invalid", true));
}

TEST(ValidationTest, AddressIsRewrittenAndJudged) {
    const std::tuple<std::string, const char*, bool> cases[] = {
        {"example.org\\a b", "http://example.org/a b", true},
        {"HTTPS://Example.org", "HTTPS://Example.org", true},
        {"localhost:8080", "http://localhost:8080", true},
        {"LocalHost/page", "http://LocalHost/page", false},
        {"ftp:\\\\example.org", "ftp://example.org", false},
        {"exa mple.org", "http://exa mple.org", false},
        {"/page", "http:///page", false},
        {"", "", false},
    };
    // Copies each case, because `ValidateURL` rewrites its argument in place and the table is
    // constant.
    for (auto [url, rewritten, valid] : cases) {
        EXPECT_EQ(ValidateURL(url, false), valid) << url;
        EXPECT_EQ(url, rewritten);
    }
}

TEST(ValidationTest, AddressLookUpFollowsWebRedirectsOnly) {
    const LoopbackServer server;
    // `insert` returns the string itself, so the validator gets something it can rewrite. "/file"
    // redirects to a local file, which must not count as a page found.
    ExpectVerdicts([&](std::string url) { return ValidateURL(url.insert(0, server.origin), true); },
                   {"/here", "/moved"}, {"/gone", "/file"});
}

TEST(ValidationTest, DateMustExist) {
    // 2024 is a leap year and 2023 is not. "01//1/2024" has the right length, so the length alone
    // cannot decide.
    ExpectVerdicts(ValidateDate, {"02/29/2024", "12/31/1999"},
                   {"02/29/2023", "13/01/2024", "00/10/2024", "01/01/0000", "1/1/2024", "01-01-2024", "01//1/2024"});
}

TEST(ValidationTest, RandomStringDrawsFromTheChosenClasses) {
    // The matcher covers the whole string, so one stray character among the 200 fails it. With no
    // class chosen, only length 0 can be met.
    EXPECT_THAT(RandomString(200, false, false, true, false), testing::MatchesRegex("[0-9]{200}"));
    EXPECT_EQ(RandomString(0, false, false, false, false), "");
    EXPECT_THROW(RandomString(1, false, false, false, false), std::invalid_argument);
}

} // namespace
