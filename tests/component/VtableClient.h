/* A client written in C that drives the component's objects through their vtables only.
   Shared by VtableClient.c and the C++ tests that run it. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sizes and offsets of the C view of the base types, to compare with the C++ ones. */
typedef struct VtableClientLayout {
  size_t guid, variant, variantValue, dispparams, excepinfo, excepinfoScode;
} VtableClientLayout;
VtableClientLayout VtableClientLayoutOfCTypes(void);

/* Drives a sited, initialised CheckList (`control` is any of its interface pointers) and
   writes one line per call into `log` ("call result value"), at most `size` bytes. The
   client releases every reference it took. */
void VtableClientDriveCheckList(void* control, char* log, size_t size);

#ifdef __cplusplus
}
#endif
