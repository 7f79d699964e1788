// The unit that builds the one precompiled header every target reuses (cmake/Tulva.cmake).
