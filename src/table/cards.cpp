#include "table/cards.h"
