/* list.cpp - doubly linked lists of untyped pointers. A list is its first node, the
 * empty list is none; the list owns its nodes, never the data.
 */
#include "base/sys_bail.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

// Builds and edits doubly linked lists whose handle is the first node. Adding and deleting return
// the head to use from then on, which the caller must store, since the first node can change. Null
// data is refused, and a null result from adding means that the list was left as it was.
static SYS_List_p listNode(void* data, const char* purpose, int line)
{
    SYS_List_p node = (SYS_List_p)_SYS_MemGet(sizeof(SYS_List_t), __FILE__, line, purpose);
    SYS_BAIL_IF(!node, SYS_ERR_NO_MEMORY, nullptr);
    node->data = data;
    return node;
}

SYS_List_p SYS_ListAddFirst(SYS_List_p list, void* data)
{
    errClear();
    SYS_BAIL_IF(!data, SYS_ERR_ARGUMENT, nullptr);
    SYS_List_p node = listNode(data, "SYS_ListAddFirst", __LINE__);
    if (!node)
        return nullptr;
    node->next = list;
    if (list)
        list->prev = node;
    return node;
}

SYS_List_p SYS_ListAddLast(SYS_List_p list, void* data)
{
    errClear();
    SYS_BAIL_IF(!data, SYS_ERR_ARGUMENT, nullptr);
    SYS_List_p node = listNode(data, "SYS_ListAddLast", __LINE__);
    if (!node)
        return nullptr;
    if (!list)
        return node;
    SYS_List_p last = list;
    // Walks the whole list, so the cost grows with its length; passing the tail node as list
    // avoids that.
    while (last->next)
        last = last->next;
    last->next = node;
    node->prev = last;
    return list;
}

SYS_List_p SYS_ListDelItem(SYS_List_p list, const void* data)
{
    errClear();
    SYS_BAIL_IF(!list || !data, SYS_ERR_ARGUMENT, nullptr);
    for (SYS_List_p node = list; node; node = node->next) {
        if (node->data != data)
            continue;
        if (node->prev)
            node->prev->next = node->next;
        if (node->next)
            node->next->prev = node->prev;
        // Deleting the first node moves the head; for a single node it becomes null, the empty
        // list.
        if (node == list)
            list = node->next;
        // The loop must stop here, as its step would read the freed node. One call thus removes
        // just the first match.
        SYS_MemFree(&node);
        break;
    }
    return list;
}

int SYS_ListRemove(SYS_List_p list)
{
    errClear();
    SYS_BAIL_IF(!list, SYS_ERR_ARGUMENT, -1);
    while (list) {
        // Read before the node is freed.
        SYS_List_p next = list->next;
        SYS_MemFree(&list);
        list = next;
    }
    return 0;
}
