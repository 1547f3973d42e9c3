#include "common/view"

void main() { misspelt = 1.0; }
