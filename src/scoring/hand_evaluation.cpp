#include "scoring/hand_evaluation.h"
