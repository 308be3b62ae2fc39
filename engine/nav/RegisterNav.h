#pragma once

namespace rb {

/** Registers the navigation component classes by their scene names. */
void RegisterNavComponents();

}  // namespace rb
