/*
 * Loops on empty key reads until the test presses any key.
 */
#include "console/testing/test_programs.h"

#include "console/console.h"

namespace zc {

void wait_for_go() {
    while (test(func_inkey().empty())) {}
}

}  // namespace zc
