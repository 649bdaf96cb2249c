/* Creates a script object and prints the slot record that describes it. */
#include <stdio.h>

#include <rivevare/rivevare.h>

/* Shows the life of one script object: it is created, its slot is copied into a local record and
   printed with the symbol space in use, and it is destroyed by its index. */
int main(void) {
    ScrObjectSlot slot;
    int16_t index = CREATESCROBJECT();
    if (index < 0) {
        fprintf(stderr, "no script object could be created\n");
        return 1;
    }
    PEEKSCRIPTDATABASE(index, &slot);
    printf("slot %d: Task=%u Memory=%u State=0x%08lx Size=%u Loaded=%u InUse=%u\n", index,
           (unsigned)slot.Task, (unsigned)slot.Memory, (unsigned long)slot.State,
           (unsigned)slot.Size, (unsigned)slot.Loaded, (unsigned)slot.InUse);
    printf("symbol space used: %ld\n", (long)SYMBOLSPACEUSED());
    DESTROYSCROBJECT(index);
    return 0;
}
