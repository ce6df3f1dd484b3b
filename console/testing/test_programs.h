// Building blocks for the small programs that tests run through the
// headless front end.
#pragma once

namespace zc {

// Polls the keyboard, one statement a pass, until any key is pressed: a
// program parked here is idle until the test lets it go on.
void wait_for_go();

}  // namespace zc
