// gamelock.h -- the lock that keeps two games out of one game directory.
#pragma once

// The exclusive lock of the current directory for the whole run, so that two games never share
// one TEMPORY; false when another program holds it. The host drops it when the program ends,
// however it ends.
bool lockGameDirectory();
