#pragma once

class Desktop;
struct Steuerelemente;

// "Info": both boxes in turn, then the focus to the return button.
void InfoZeigen(Steuerelemente &c, Desktop &desktop);
