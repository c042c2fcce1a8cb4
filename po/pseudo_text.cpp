// The filter msgfilter runs on every text of the template to make the pseudo-language: the
// game's own pseudoText, so the catalogue and the tests agree on what a marked text is.
#include <iostream>
#include <iterator>
#include <string>

#include "game/Language.h"

int main() {
    const std::string english((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::cout << pseudoText(english);
    return std::cout ? 0 : 1;
}
