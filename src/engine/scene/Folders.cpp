// The only file that the build tells where things are, so that all others compile alike in any checkout.
#include "engine/scene/Resources.h"

std::string Resources::ProjectFolder() { return BRAWLVANE_PROJECT_FOLDER; }

std::string Resources::AssetsFolder() { return ProjectFolder() + "/assets"; }

std::string Resources::BakedFolder() { return BRAWLVANE_BAKED_FOLDER; }
