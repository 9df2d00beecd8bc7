#include "stardate/stardate.h"
