#pragma once

// What screen readers and other accessibility tools are told of the bars:
// each bar is a tool bar named "KT-Flinko", and its slot buttons carry their
// hints as descriptions as soon as a tool listens, not only once they were
// pointed at (the captioning keeps them current while one does). Installed
// once, after the application object exists (Qt ignores a factory installed
// before). Nothing is loaded for it: Qt asks the factory only while an
// accessibility tool listens.
void LeistenZugangEinrichten();
