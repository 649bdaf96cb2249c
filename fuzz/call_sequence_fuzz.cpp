// A sequence of exported calls made by three tasks, decoded from the input:
// each step is one byte choosing the task (its value mod 3) and the call, then
// the call's arguments.  Objects are created and destroyed on the way.  A
// model of which task owns which slot, which object is loaded and how many
// keywords and variables each object holds checks every result that it can
// predict; the slot table is compared with it after every step.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/task.h"
#include "support/task_thread.h"

namespace {

using rivevare::fuzz::Input;
using rivevare::testing::TaskThread;

constexpr int kTasks = 3;
constexpr int kSlots = 17;

struct ObjectModel {
    int keywords = 0;
    int table_variables = 0;
    int store_variables = 0;
    int32_t bytes = 0;
};

// What the library should hold: slot owners (0: free), the loaded slot (-1:
// the working state is detached) and each object's counts.
struct Model {
    std::array<uint16_t, kSlots> owner{};
    std::array<ObjectModel, kSlots> objects{};
    ObjectModel detached;
    int loaded = -1;
    bool global_failure_armed = false;

    int SlotOf(uint16_t task) const {
        for (int i = 0; i < kSlots; ++i) {
            if (owner[i] != 0 && owner[i] == task) return i;
        }
        return -1;
    }
    int FreeSlot() const {
        for (int i = 0; i < kSlots; ++i) {
            if (owner[i] == 0) return i;
        }
        return -1;
    }
    ObjectModel& Working() { return loaded >= 0 ? objects[loaded] : detached; }
    // What every selecting call does first.
    void SelectCaller(uint16_t task) {
        int slot = SlotOf(task);
        if (slot >= 0) loaded = slot;
    }

    int Create(uint16_t task) {
        int slot = SlotOf(task);
        if (slot < 0) {
            slot = FreeSlot();
            if (slot < 0) return -1;
            if (global_failure_armed) {
                global_failure_armed = false;
                return -1;
            }
            owner[slot] = task;
            objects[slot] = ObjectModel{};
        }
        loaded = slot;
        objects[slot].keywords = 0;
        objects[slot].table_variables = 0;
        return slot;
    }
    void Destroy(int16_t index) {
        if (index < 0 || index >= kSlots || owner[index] == 0) return;
        detached = objects[index];
        detached.store_variables = 0;  // released; the byte count stays
        owner[index] = 0;
        loaded = -1;
    }
};

struct Harness {
    std::array<TaskThread, kTasks> tasks;
    std::array<uint16_t, kTasks> handles{};
    Model model;

    Harness() {
        for (int i = 0; i < kTasks; ++i) handles[i] = tasks[i].Run(rivevare::platform::CurrentTask);
    }

    // The slot table, the loaded object and its byte count as the model has
    // them; none of these calls selects.
    void CheckFrame() const {
        for (int16_t i = 0; i < kSlots; ++i) {
            ScrObjectSlot slot;
            FUZZ_CHECK(PEEKSCRIPTDATABASE(i, &slot) == i);
            bool in_use = model.owner[i] != 0;
            FUZZ_CHECK(slot.InUse == (in_use ? 1 : 0));
            FUZZ_CHECK(slot.Task == model.owner[i]);
            FUZZ_CHECK(slot.Size == (in_use ? 42509 : 0));
            FUZZ_CHECK(slot.Loaded == (i == model.loaded ? 1 : 0));
        }
        int16_t expected_task = model.loaded >= 0 ? static_cast<int16_t>(model.owner[model.loaded]) : -1;
        FUZZ_CHECK(GETCURRENTSCRHANDLE() == expected_task);
        int32_t expected_bytes = model.loaded >= 0 ? model.objects[model.loaded].bytes : -1;
        FUZZ_CHECK(SYMBOLSPACEUSED() == expected_bytes);
    }

    void Step(Input& in) {
        uint8_t choice = in.Byte();
        int t = choice % kTasks;
        uint16_t task = handles[t];
        TaskThread& thread = tasks[t];
        switch (choice / kTasks % 4) {
            case 0: {
                int expected = model.Create(task);
                FUZZ_CHECK(thread.Run(CREATESCROBJECT) == expected);
                break;
            }
            case 1: {
                // Mostly the task's own object, sometimes any index at all.
                int16_t index = in.Byte() < 200 ? static_cast<int16_t>(model.SlotOf(task)) : in.Int16();
                model.Destroy(index);
                thread.Run([index] { DESTROYSCROBJECT(index); });
                break;
            }
            case 2: {
                uint8_t pick = in.Byte();
                uint16_t target = pick < 240 ? handles[pick % kTasks] : static_cast<uint16_t>(in.Word());
                int slot = model.SlotOf(target);
                if (slot >= 0) model.loaded = slot;
                FUZZ_CHECK(thread.Run([target] { return SELECTSCROBJECT(target); }) == (slot >= 0 ? 1 : 0));
                break;
            }
            case 3:
                model.global_failure_armed = true;
                rivevare::platform::GlobalFailNth(1);
                break;
        }
        CheckFrame();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // its threads live for the whole run
    harness->model = Model{};
    Input in(data, size);
    while (!in.empty()) harness->Step(in);
    rivevare::fuzz::ResetAndCheckNothingLeft();
    return 0;
}
