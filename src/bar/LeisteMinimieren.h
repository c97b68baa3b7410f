#pragma once

class HauptForm;

// Sends the bar form to the task bar before a launch ("flip"), so the started
// program is not covered by it. The user restores it from there.
void LeisteMinimieren(HauptForm &form);
