/* A host that ends with its objects alive, integer and real variables in
 * their stores and no WEP: the library releases them as the process exits,
 * so that a leak checker run with the host (AddressSanitizer's) finds
 * nothing.  Two tasks, so that one object is loaded and one swapped out. */
#include <pthread.h>
#include <stdlib.h>

#include <rivevare/rivevare.h>

static void *second_task(void *unused) {
    (void)unused;
    CREATESCROBJECT();
    ADDVARIABLE("J", RV_TYPE_INTEGER, "7");
    ADDVARIABLE("S", RV_TYPE_REAL, "0.5");
    return NULL;
}

int main(void) {
    pthread_t thread;
    CREATESCROBJECT();
    ADDVARIABLE("I", RV_TYPE_INTEGER, "5");
    ADDVARIABLE("R", RV_TYPE_REAL, "2.5");
    if (pthread_create(&thread, NULL, second_task, NULL) != 0) return 2;
    pthread_join(thread, NULL);
    return EXIT_SUCCESS;
}
