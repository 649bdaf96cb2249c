// The shared library as a host loads it: by dlopen, through the exported
// names only, each with the version RIVEVARE_1.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "rivevare/rivevare.h"

namespace {

// Forks, runs child in the child and _exits with what it gives; the child's
// exit status, or -1 when it did not exit.
template <typename Child>
int ExitStatusOfChild(Child child) {
    pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SharedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = dlopen(RIVEVARE_SO, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override {
        if (library != nullptr) dlclose(library);
    }
    template <typename Fn>
    Fn* Get(const char* name) {
        return reinterpret_cast<Fn*>(dlvsym(library, name, "RIVEVARE_1"));
    }
    void* library = nullptr;
};

TEST_F(SharedLibraryTest, CallsThroughTheExportedNames) {
    auto create = Get<int16_t()>("CREATESCROBJECT");
    auto peek = Get<int16_t(int16_t, ScrObjectSlot*)>("PEEKSCRIPTDATABASE");
    auto current = Get<int16_t()>("GETCURRENTSCRHANDLE");
    auto destroy = Get<void(int16_t)>("DESTROYSCROBJECT");
    ASSERT_TRUE(create && peek && current && destroy);
    EXPECT_EQ(current(), -1);
    ASSERT_EQ(create(), 0);
    ScrObjectSlot slot{};
    EXPECT_EQ(peek(0, &slot), 0);
    EXPECT_EQ(slot.Size, 42509);
    EXPECT_EQ(current(), static_cast<int16_t>(slot.Task));
    destroy(0);
    EXPECT_EQ(current(), -1);
}

TEST_F(SharedLibraryTest, InternalNamesAreHidden) {
    EXPECT_EQ(dlsym(library, "_ZN8rivevare5frame12CreateObjectEv"), nullptr);
    EXPECT_EQ(dlsym(library, "_ZN8rivevare4vars3AddERNS0_11SymbolStoreESt17basic_string_viewIcSt11char_traitsIcEEhhtPKv"), nullptr);
}

TEST_F(SharedLibraryTest, TheSonameIsVersioned) {
    void* by_soname = dlopen(RIVEVARE_SONAME, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(by_soname, nullptr);
    if (by_soname != nullptr) dlclose(by_soname);
}

// The last dlclose unloads the library, which destroys every object: a new
// load starts afresh.  A thread that ends after the unload leaves nothing to
// call into.
TEST_F(SharedLibraryTest, UnloadingEndsEveryObject) {
    auto create = Get<int16_t()>("CREATESCROBJECT");
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(create(), 0);
    std::thread ended([create] { EXPECT_EQ(create(), 1); });
    ended.join();
    std::promise<void> called;
    std::promise<void> unloaded;
    std::thread outliving([create, &called, after = unloaded.get_future()]() mutable {
        EXPECT_EQ(create(), 2);
        called.set_value();
        after.wait();
    });
    called.get_future().wait();
    dlclose(library);
    library = nullptr;
    unloaded.set_value();
    outliving.join();
    EXPECT_EQ(dlopen(RIVEVARE_SO, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";

    SetUp();
    auto peek = Get<int16_t(int16_t, ScrObjectSlot*)>("PEEKSCRIPTDATABASE");
    auto current = Get<int16_t()>("GETCURRENTSCRHANDLE");
    ASSERT_TRUE(peek && current);
    EXPECT_EQ(current(), -1);
    for (int16_t index = 0; index < 3; ++index) {
        ScrObjectSlot slot{};
        EXPECT_EQ(peek(index, &slot), index);
        EXPECT_EQ(slot.InUse, 0) << index;
    }
}

// Each load registers fork handlers and each unload takes them away with the
// library's code: a fork after loads and unloads calls nothing unmapped, in
// the parent or the child, and a child of the loaded library can call it.
TEST_F(SharedLibraryTest, ForkHandlersComeAndGoWithTheLibrary) {
    for (int load = 0; load < 3; ++load) {
        dlclose(library);
        library = nullptr;
        SetUp();
    }
    auto evaluate = Get<void(ShortText*, const char*, int16_t*)>("EVALEXPRESSION");
    ASSERT_NE(evaluate, nullptr);
    EXPECT_EQ(ExitStatusOfChild([evaluate] {
                  ShortText result;
                  int16_t code = 99;
                  evaluate(&result, "1+1", &code);
                  return code == 0 && result.length == 1 && result.chars[0] == '2' ? 0 : 1;
              }),
              0);
    dlclose(library);
    library = nullptr;
    EXPECT_EQ(ExitStatusOfChild([] { return 0; }), 0);
}

}  // namespace
