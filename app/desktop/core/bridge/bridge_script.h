// The scripts that run at the creation of every document, before the page's own scripts.
#pragma once
#include <string>
#include <vector>

namespace alv {

// Defines the frozen `__HOST__` (openExternal, checkForUpdate, relaunch; update records with
// installUpdate) on documents of the given origins ("alvorim://localhost"). The key lives only in
// the script's closure; every exposed function is a bound function, so its source text is not
// readable; progress events come back by long-polling over the same channel.
std::string bridge_script(const std::string& key, const std::string& channel,
                          const std::vector<std::string>& origins);

// The click listener (bubbling phase, on the window) that hands outside links to openExternal
// when no earlier handler cancelled the click. Runs after bridge_script.
std::string link_guard_script();

}  // namespace alv
