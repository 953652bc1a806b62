/*
 * Sorts URLs by whether their host is this machine, which takes in the whole 127 block and the
 * IPv6 form.
 */
#include <gtest/gtest.h>

#include "platform/network.h"

namespace pellowin {
namespace {

TEST(Network, OnlyThisMachineCountsAsLoopback) {
    for (const char* url : {"http://127.0.0.1:80/time", "https://localhost/", "http://[::1]:9/", "http://127.9.9.9"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    // A loopback number may merely begin a longer host name, and `localhost` before an @ is a user
    // name.
    for (const char* url : {"http://127.0.0.1.example/", "http://localhost@example.org/", "http://10.0.0.1/", ""}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace pellowin
