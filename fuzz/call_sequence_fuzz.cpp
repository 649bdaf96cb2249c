// A sequence of exported calls made by three tasks, decoded from the input:
// each step is one byte choosing the task (its value mod 3) and the call,
// then the call's arguments (texts as a length byte and the bytes).  Objects
// are created and destroyed on the way, and shareable and heap allocations
// made to fail.  A model of which task owns which slot, which object is
// loaded and how many keywords and variables each object holds checks every
// result that it can predict; the slot table is compared with it after
// every step.
#include <array>
#include <cstdint>
#include <string>

#include "base/task.h"
#include "fuzz_support.h"
#include "support/task_thread.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;
using rivevare::testing::TaskThread;

// Drives the library and a small Model of it side by side and stops trusting neither until their
// results agree. Step picks a task and a call, updates the Model by the rules the library should
// follow, runs the call on that task's thread and ends in CheckFrame. The Harness with its threads
// and handles outlives an input, while the Model starts empty for each one, so the library must be
// empty again by then too.
constexpr int kTasks = 3;
constexpr int kSlots = 17;

// Variables of types 2 and 3 are counted as store variables, the others as table variables,
// because their results and their places in the listing differ. The byte count grows with store
// variables alone.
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
            // The test for 0 matters when a random target of 0 is looked up: without it, 0 would
            // match the first free slot.
            if (owner[i] != 0 && owner[i] == task) return i;
        }
        return -1;
    }
    // The lowest free index is taken, and since Step compares Create's result with the library's,
    // the library is expected to fill its table in the same order.
    int FreeSlot() const {
        for (int i = 0; i < kSlots; ++i) {
            if (owner[i] == 0) return i;
        }
        return -1;
    }
    ObjectModel& Working() { return loaded >= 0 ? objects[loaded] : detached; }
    // What every selecting call does first.
    void SelectCaller(uint16_t task) {
        // A task that owns no slot leaves loaded alone, so its call then works on whichever object
        // is loaded, even another task's, or on the detached state.
        int slot = SlotOf(task);
        if (slot >= 0) loaded = slot;
    }

    int Create(uint16_t task) {
        int slot = SlotOf(task);
        if (slot < 0) {
            slot = FreeSlot();
            if (slot < 0) return -1;
            // The armed failure is used up only when a new slot is about to be taken. A repeated
            // create by a task that already owns one succeeds and leaves it armed.
            if (global_failure_armed) {
                global_failure_armed = false;
                return -1;
            }
            owner[slot] = task;
            objects[slot] = ObjectModel{};
        }
        loaded = slot;
        // For a task that already had a slot, this empties the keywords and table variables but
        // keeps the store variables and the byte count.
        objects[slot].keywords = 0;
        objects[slot].table_variables = 0;
        return slot;
    }
    void Destroy(int16_t index) {
        if (index < 0 || index >= kSlots || owner[index] == 0) return;
        // The destroyed object's counts become the detached state even if another object was
        // loaded. With slots 0 and 1 owned and 1 loaded, destroying 0 leaves its counts in
        // detached and nothing loaded, while slot 1 keeps its owner.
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
    uint64_t heap_failure_until = 0;  // allocations may fail until this count

    Harness() {
        // The handle has to be asked for on the task's own thread, as it is the current task there
        // that later calls are made under.
        for (int i = 0; i < kTasks; ++i) handles[i] = tasks[i].Run(rivevare::base::CurrentTask);
    }

    bool HeapMayFail() const { return rivevare::base::HeapAllocationCount() < heap_failure_until; }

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
        // The cast makes a handle above 32767 negative, so 0x8001 is expected as -32767. With
        // nothing loaded, the expected handle is -1.
        int16_t expected_task = model.loaded >= 0 ? static_cast<int16_t>(model.owner[model.loaded]) : -1;
        FUZZ_CHECK(GETCURRENTSCRHANDLE() == expected_task);
        int32_t expected_bytes = model.loaded >= 0 ? model.objects[model.loaded].bytes : -1;
        FUZZ_CHECK(SYMBOLSPACEUSED() == expected_bytes);
    }

    void AddKeyword(TaskThread& thread, uint16_t task, Input& in) {
        std::string name = in.Text(24);
        int16_t token = in.Int16();
        model.SelectCaller(task);
        ObjectModel& object = model.Working();
        int16_t result = thread.Run([&] { return ADDKEYWORD(name.c_str(), token); });
        if (result >= 0) {
            // A successful add returns the keyword's index, which is the count before it: 0 for
            // the first and 255 for the last that fits.
            FUZZ_CHECK(result == object.keywords && object.keywords < 256);
            ++object.keywords;
        } else {
            FUZZ_CHECK(result >= -5);
            // Of the failure codes only -1 is tied to the model, where it must mean a full table
            // of 256. The others, down to -5, are accepted without a prediction.
            FUZZ_CHECK(result != -1 || object.keywords == 256);
        }
    }

    void AddVariable(TaskThread& thread, uint16_t task, Input& in) {
        std::string name = in.Text(24);
        int16_t type = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
        std::string value = in.Text();
        model.SelectCaller(task);
        ObjectModel& object = model.Working();
        // Read before the call, because allocations made during the call raise the count and could
        // close the window before the result is judged.
        bool may_fail = HeapMayFail();
        int16_t result = thread.Run([&] { return ADDVARIABLE(name.c_str(), type, value.c_str()); });
        bool to_store = type == 2 || type == 3;
        if (result >= 0) {
            // The limit of 128 table variables holds for store variables too: once the table is
            // full, no type may be added.
            FUZZ_CHECK(object.table_variables < 128);
            if (to_store) {
                FUZZ_CHECK(result == 0);
                ++object.store_variables;
                // A store variable returns 0 instead of an index and adds a fixed number of bytes
                // whatever its name and value, so one of each type makes 80.
                object.bytes += type == 2 ? 39 : 41;
            } else {
                FUZZ_CHECK(result == object.table_variables);
                ++object.table_variables;
            }
        } else {
            FUZZ_CHECK(result >= -7);
            bool full = object.table_variables == 128;
            bool negative_numeric = (type & 0xFF) == 2 || (type & 0xFF) == 3;
            FUZZ_CHECK(result != -1 || full || (negative_numeric && type < 0) || (to_store && may_fail));
        }
    }

    // The listing of the loaded object; PEEKVARIABLE does not select.
    void PeekVariable(TaskThread& thread, Input& in) {
        int16_t index = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
        const ObjectModel& object = model.Working();
        ShortText name;
        // The checks below reject 99, so an output left unwritten is noticed for an index outside
        // the listing or among the store variables.
        int16_t type = 99;
        thread.Run([&] { PEEKVARIABLE(&name, index, &type); });
        int listed = object.table_variables + object.store_variables;
        // Listing starts at 1, table variables first. With two table variables and one store
        // variable, index 3 must have type 2 or 3, while 0 and 4 must give type -1 and an empty
        // name.
        if (index < 1 || index > listed) {
            FUZZ_CHECK(type == -1 && name.length == 0);
        } else if (index > object.table_variables) {
            FUZZ_CHECK(type == 2 || type == 3);
        }
    }

    void Counts(TaskThread& thread, uint16_t task) {
        model.SelectCaller(task);
        const ObjectModel& object = model.Working();
        FUZZ_CHECK(thread.Run(KEYWORDCOUNT) == object.keywords);
        FUZZ_CHECK(thread.Run(VARIABLECOUNT) == object.table_variables + object.store_variables);
        ShortText text;
        thread.Run([&] { DEFTOKENDELIMS(&text); });
        FUZZ_CHECK(text.length == 32 && text.chars[0] == 1 && text.chars[31] == ' ');
        thread.Run([&] { NT_OPERATORS(&text); });
        FUZZ_CHECK(rivevare::base::View(text) == "+-*/\"';:[]{}()!@#$%^&=<>,");
    }

    void Tokens(TaskThread& thread, uint16_t task, Input& in) {
        std::string line = in.Text();
        int16_t pos = static_cast<int16_t>(in.Byte() % 8);
        model.SelectCaller(task);
        bool no_keywords = model.Working().keywords == 0;
        thread.Run([&] {
            // A text has at most 255 bytes and the position must grow with each token, so 300
            // steps are enough for any line. Running out of them means the tokenizer does not
            // finish.
            for (int steps = 0; steps < 300; ++steps) {
                ShortText token;
                int16_t code = 99;
                int16_t before = pos;
                NEXTTOKEN(&token, &pos, line.c_str(), &code);
                // Without keywords the tokenizer must refuse with -2 and leave the position alone.
                // With at least one, neither -2 nor -4 may appear.
                FUZZ_CHECK(no_keywords ? code == -2 && pos == before : code != -2 && code != -4);
                if (code == -1 || code == -2) return;
                FUZZ_CHECK(pos == -1 || pos > before);
                if (pos == -1) return;
            }
            FUZZ_CHECK(false);
        });
    }

    void Evaluate(TaskThread& thread, uint16_t task, Input& in) {
        std::string left = in.Text();
        std::string op = in.Text(3);
        std::string right = in.Text();
        model.SelectCaller(task);
        bool may_fail = HeapMayFail();
        thread.Run([&] {
            ShortText result;
            int16_t code = 99;
            EVALEXPRESSION(&result, left.c_str(), &code);
            // Codes 9 and 17 must not come from an evaluation, and 15 is accepted only while a
            // heap failure is pending.
            FUZZ_CHECK(code >= -1 && code <= 19 && code != 9 && code != 17 && (code != 15 || may_fail));
            int16_t tested = 99;
            int16_t held = TESTNUMEXPR(left.c_str(), op.c_str(), right.c_str(), &tested);
            FUZZ_CHECK((held == 0 || held == -1) && (tested == 0 || tested == -1));
            // A comparison may hold only if tested is -1. The reverse is allowed: tested can be -1
            // while held is 0.
            FUZZ_CHECK(held == 0 || tested == -1);
            EVALERRORSTRING(&result, &code);
        });
    }

    void Words(TaskThread& thread, uint16_t task, Input& in) {
        static GuardedBuffer dest_memory;
        std::string line = in.Text();
        std::string delimiters = in.Text(8);
        // The signed byte gives positions from -128 to 127, so negative ones and ones past the end
        // of the line are tried as well.
        int16_t pos = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
        uint16_t size = in.Byte();
        model.SelectCaller(task);
        thread.Run([&] {
            char* dest = dest_memory.Tail(size, '#');
            int16_t p = pos;
            PARSESTR(&p, line.c_str(), delimiters.c_str(), &dest, size);
            // PARSESTR receives the address of p and may move it, so p is set back to let
            // PARSEUNTIL begin at the same place.
            p = pos;
            PARSEUNTIL(&p, line.c_str(), delimiters.c_str(), &dest, size);
            int16_t count = WORDCOUNT(line.c_str(), delimiters.c_str());
            FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) <= line.size());
            GETWORDAT(pos, line.c_str(), delimiters.c_str(), &dest, size);
            int16_t at = LOCATEWORD(pos, line.c_str(), delimiters.c_str());
            FUZZ_CHECK(at >= -1 && at <= static_cast<int>(line.size()));
        });
    }

    void Step(Input& in) {
        uint8_t choice = in.Byte();
        // A choice of 100 gives task 1 (100 mod 3) and call 1 (33 mod 16), a destroy.
        int t = choice % kTasks;
        uint16_t task = handles[t];
        TaskThread& thread = tasks[t];
        switch (choice / kTasks % 16) {
            case 0: {
                int expected = model.Create(task);
                FUZZ_CHECK(thread.Run(CREATESCROBJECT) == expected);
                break;
            }
            case 1: {
                // Mostly the task's own object, sometimes any index at all.
                int16_t index = in.Byte() < 200 ? static_cast<int16_t>(model.SlotOf(task)) : in.Int16();
                // A task without a slot passes -1, which the model ignores, so the library must
                // leave its table unchanged too.
                model.Destroy(index);
                thread.Run([index] { DESTROYSCROBJECT(index); });
                break;
            }
            case 2: {
                uint8_t pick = in.Byte();
                // Picking among all three handles lets one task load another's object. The
                // remaining values try handles that may own nothing, for which the call must
                // return 0.
                uint16_t target = pick < 240 ? handles[pick % kTasks] : static_cast<uint16_t>(in.Word());
                int slot = model.SlotOf(target);
                if (slot >= 0) model.loaded = slot;
                FUZZ_CHECK(thread.Run([target] { return SELECTSCROBJECT(target); }) == (slot >= 0 ? 1 : 0));
                break;
            }
            case 3:
                model.global_failure_armed = true;
                rivevare::base::GlobalFailNth(1);
                break;
            case 4: AddKeyword(thread, task, in); break;
            case 5:
                model.SelectCaller(task);
                model.Working().keywords = 0;
                thread.Run(ZAPKEYWORDS);
                break;
            case 6:
            case 7: AddVariable(thread, task, in); break;
            case 8:
                model.SelectCaller(task);
                // The byte count is left as it is, so CheckFrame expects the symbol space in use
                // not to shrink when variables are zapped.
                model.Working().table_variables = 0;
                model.Working().store_variables = 0;
                thread.Run(ZAPVARIABLES);
                break;
            case 9: PeekVariable(thread, in); break;
            case 10: Counts(thread, task); break;
            case 11: Tokens(thread, task, in); break;
            case 12: Evaluate(thread, task, in); break;
            case 13: Words(thread, task, in); break;
            case 14: {
                // The mode is not part of the model, so the checks on tokens have to hold in
                // either mode.
                int16_t mode = in.Byte() < 128 ? -1 : 0;
                thread.Run([mode] { SETALPHAMODE(mode); });
                break;
            }
            case 15: {
                uint8_t n = in.Byte() % 8 + 1;
                // The window is kept as an absolute allocation count: at 100 allocations with n 3,
                // a failure is accepted until the count reaches 103.
                heap_failure_until = rivevare::base::HeapAllocationCount() + n;
                rivevare::base::HeapFailNth(n);
                break;
            }
        }
        CheckFrame();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;  // its threads live for the whole run
    // Model and failure window are cleared together, since a window left from the last input would
    // excuse failures in this one.
    harness->model = Model{};
    harness->heap_failure_until = 0;
    Input in(data, size);
    while (!in.empty()) harness->Step(in);
    rivevare::fuzz::ResetAndCheckNothingLeft();
    return 0;
}
