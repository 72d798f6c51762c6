// Placeholder until the conjugation lesson is built.
#include "conjugation/conjugation.h"
void ConjugationMenu() {}
