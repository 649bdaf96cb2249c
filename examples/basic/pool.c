/* Memory for a loaded program: records and texts taken from large blocks,
 * so that a program's statements lie close together and are freed at once. */
#include <stdlib.h>
#include <string.h>

#include "basic.h"

#define BLOCK_ROOM 8192
#define ALIGNMENT 16 /* enough for any record a statement holds */

struct PoolBlock {
    PoolBlock *previous;
    size_t room;
    /* The block's bytes follow, from an aligned place. */
};

static size_t aligned(size_t size) { return (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

static unsigned char *bytes_of(PoolBlock *block) { return (unsigned char *)block + aligned(sizeof *block); }

void *pool_take(Pool *pool, size_t size) {
    size = aligned(size == 0 ? 1 : size);
    if (pool->blocks == NULL || pool->blocks->room - pool->used < size) {
        size_t room = size > BLOCK_ROOM ? size : BLOCK_ROOM;
        PoolBlock *block = malloc(aligned(sizeof *block) + room);
        if (block == NULL) return NULL;
        block->previous = pool->blocks;
        block->room = room;
        pool->blocks = block;
        pool->used = 0;
    }
    pool->used += size;
    return bytes_of(pool->blocks) + pool->used - size;
}

char *pool_copy(Pool *pool, const char *text, size_t length) {
    char *copy = pool_take(pool, length + 1);
    if (copy == NULL) return NULL;
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

void pool_free(Pool *pool) {
    while (pool->blocks != NULL) {
        PoolBlock *previous = pool->blocks->previous;
        free(pool->blocks);
        pool->blocks = previous;
    }
    pool->used = 0;
}
